/*
 * Settles in the constructor whether frames are drawn into a surface in memory or straight into a
 * target texture; own_ is set only on the first way, and begin() and end() branch on it. A frame
 * runs begin(), clear(), drawing through drawer(), then end(), after which texture() holds it.
 */
#include "engine/sdl/canvas_target.h"

namespace engine {

CanvasTarget::CanvasTarget(SDL_Renderer* window_renderer, int w, int h) : window_(window_renderer) {
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(window_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // ARGB8888 is the pictures' own layout, which the software renderer blends fastest.
    if (software) {
        pixels_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        own_ = pixels_ ? SDL_CreateSoftwareRenderer(pixels_) : nullptr;
        texture_ = own_ ? SDL_CreateTexture(window_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h)
                        : nullptr;
        if (own_) SDL_SetRenderDrawBlendMode(own_, SDL_BLENDMODE_BLEND);
        drawer_ = own_;
    }
    // Each step above needs the one before, so a null texture_ stands for a failure of any of
    // them.
    if (!texture_) {
        // The GPU's way, also where the software path could not be set up.
        if (own_) SDL_DestroyRenderer(own_);
        if (pixels_) SDL_FreeSurface(pixels_);
        own_ = nullptr;
        pixels_ = nullptr;
        texture_ = SDL_CreateTexture(window_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        drawer_ = window_;
    }
}

CanvasTarget::~CanvasTarget() {
    // The texture belongs to window_, so this must run while that renderer still exists; own_
    // draws into pixels_ and goes before it.
    if (texture_) SDL_DestroyTexture(texture_);
    if (own_) SDL_DestroyRenderer(own_);
    if (pixels_) SDL_FreeSurface(pixels_);
}

void CanvasTarget::begin() {
    if (!own_) SDL_SetRenderTarget(window_, texture_);
}

void CanvasTarget::clear() {
    SDL_SetRenderDrawColor(drawer_, 0, 0, 0, 255);
    SDL_RenderClear(drawer_);
}

void CanvasTarget::end() {
    if (own_) {
        // SDL may hold drawing commands back in a batch; they must reach pixels_ before it is
        // copied.
        SDL_RenderFlush(own_);
        SDL_UpdateTexture(texture_, nullptr, pixels_->pixels, pixels_->pitch);
        return;
    }
    SDL_SetRenderTarget(window_, nullptr);
}

}  // namespace engine
