#pragma once
// Where a window's frame is drawn before it is scaled into the window. With a GPU that is a
// target texture of the window's renderer. On SDL's software renderer (no GPU) the canvas draws
// into a surface of our own through a software renderer of its own, so it can blend large areas
// straight into the pixels as the headless canvas does, and the frame is copied into a streaming
// texture at its end.
#include <SDL.h>

namespace engine {

class CanvasTarget {
public:
    CanvasTarget(SDL_Renderer* window_renderer, int w, int h);
    ~CanvasTarget();
    CanvasTarget(const CanvasTarget&) = delete;
    CanvasTarget& operator=(const CanvasTarget&) = delete;

    bool ok() const { return texture_ != nullptr && drawer_ != nullptr; }
    SDL_Renderer* drawer() const { return drawer_; }   // what the canvas draws with
    SDL_Surface* pixels() const { return pixels_; }    // its pixels, on the software path
    SDL_Texture* texture() const { return texture_; }  // the frame, for the window renderer
    // Before drawing: the window renderer aimed at the frame (the GPU's way).
    void begin();
    void clear();  // to black
    // After drawing: the window renderer aimed at the window again, the frame in the texture.
    void end();

private:
    SDL_Renderer* window_;
    SDL_Texture* texture_ = nullptr;
    SDL_Surface* pixels_ = nullptr;
    SDL_Renderer* own_ = nullptr;  // the software path's renderer on pixels_
    SDL_Renderer* drawer_ = nullptr;
};

}  // namespace engine
