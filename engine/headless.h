#pragma once
// A platform without a window, sound device or user data: for tests and tools.
//
//   engine::HeadlessPlatform hp;            // fresh temp data folder, FakeClock, real resource pack
//   MyScreen s(hp.platform());
//   s.draw(hp.canvas());
//   EXPECT_EQ(hp.canvas().pixel(10, 10), engine::Color::hex("#ffd66b"));
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/fake_input.h"
#include "engine/page.h"
#include "engine/platform.h"

namespace engine {

// A 1280 x 720 canvas drawn in memory by a software renderer; needs no display.
class OffscreenCanvas : public Canvas {
public:
    explicit OffscreenCanvas(const ResourcePack& resources, int w = static_cast<int>(CANVAS_W),
                             int h = static_cast<int>(CANVAS_H));
    ~OffscreenCanvas() override;
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    Color pixel(int x, int y) const;  // outside the canvas: transparent black
    void clear(Color c = {0, 0, 0, 255});
    bool save_png(const std::string& path) const;
    int width() const;
    int height() const;
    void begin_frame();  // drops clips and offsets left over
    // The software renderer's shortcuts (see SdlCanvas); off draws everything the plain way.
    void set_shortcuts(bool on);

    Vec2 image_size(const std::string& path) override;
    void image(const std::string& path, const ImageDraw& how) override;
    void fill_rect(Rect r, Color c, float radius = 0) override;
    void stroke_rect(Rect r, Color c, float width = 1, float radius = 0) override;
    void fill_circle(Vec2 center, float radius, Color c) override;
    void stroke_circle(Vec2 center, float radius, Color c, float width = 1) override;
    void arc(Vec2 center, float radius, float a0, float a1, Color c, float width = 1) override;
    void fill_pie(Vec2 center, float radius, float a0, float a1, Color c) override;
    void fill_polygon(std::span<const Vec2> points, Color c) override;
    void line(Vec2 a, Vec2 b, Color c, float width = 1) override;
    void dashed_line(Vec2 a, Vec2 b, Color c, float width, float dash, float gap) override;
    void text(std::string_view utf8, Vec2 pos, const TextStyle& style) override;
    Vec2 measure_text(std::string_view utf8, const TextStyle& style) override;
    void push_clip(Rect r) override;
    void pop_clip() override;
    void push_offset(Vec2 d) override;
    void pop_offset() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

struct HeadlessOptions {
    std::vector<std::string> args;  // what the command line would hold
    double now = 1'780'000'000.0;   // the FakeClock's start
    int utc_offset_s = 0;
    std::string resources_dir;  // empty: the real resource pack
};

class HeadlessPlatform {
public:
    explicit HeadlessPlatform(HeadlessOptions options = {});
    ~HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    Platform& platform() { return *platform_; }
    OffscreenCanvas& canvas() { return *canvas_; }
    FakeInput& input() { return input_; }
    SilentAudio& audio() { return audio_; }
    FakeClock& clock() { return clock_; }
    Http& http() { return *http_; }
    DataFolder& data() { return *data_; }
    const ResourcePack& resources() const { return *resources_; }
    const std::string& data_dir() const { return data_dir_; }  // removed with everything in it at the end

private:
    std::string data_dir_;
    std::unique_ptr<ResourcePack> resources_;
    std::unique_ptr<DataFolder> disk_;
    std::unique_ptr<DataFolder> data_;  // the disk folder, guarded as the game's is
    std::unique_ptr<Http> http_;
    std::unique_ptr<OffscreenCanvas> canvas_;
    FakeInput input_;
    SilentAudio audio_;
    FakeClock clock_;
    NoPage page_;
    std::unique_ptr<Platform> platform_;
};

}  // namespace engine
