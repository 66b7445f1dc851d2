// The caches that grow with play stay bounded: the sprite cache forgets pictures no one
// holds once it passes its budget (a held one survives and keeps its identity), and the
// SDL renderer keeps a bounded number of open font sizes and texture bytes.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <string>

#include "engine/resources.hpp"
#include "engine/sdl/sdl_renderer.hpp"

namespace {

using engine::Resources;

TEST(LimitesCache, UnheldPicturesGoOnceTheCacheIsOverItsBudget) {
    Resources r;
    int feitas = 0;
    // 1 MB pictures, made on request.
    r.add_sheet_provider("Grande/", [&](std::string_view path) {
        ++feitas;
        engine::Sprite s;
        s.name = std::string(path);
        s.image = std::make_shared<engine::Image>(512, 512);
        return std::vector<engine::Sprite>{s};
    });
    engine::SpritePtr guardada = r.sprite("Grande/0");
    for (int i = 1; i < 10; ++i) r.sprite("Grande/" + std::to_string(i));
    EXPECT_EQ(r.cached_picture_bytes(), size_t(10) << 20);

    r.trim_unused(size_t(20) << 20);  // under budget: nothing goes
    EXPECT_EQ(r.cached_picture_bytes(), size_t(10) << 20);

    r.trim_unused(size_t(3) << 20);
    EXPECT_LE(r.cached_picture_bytes(), size_t(3) << 20);
    EXPECT_EQ(r.sprite("Grande/0"), guardada) << "a picture still held stays the same one";
    const int antes = feitas;
    for (int i = 1; i < 10; ++i) EXPECT_TRUE(r.sprite("Grande/" + std::to_string(i)));
    EXPECT_GE(feitas, antes + 7) << "forgotten pictures are made again when asked for";
}

TEST(LimitesCache, UnheldSoundsGoOnceTheCacheIsOverItsBudget) {
    Resources r;
    int feitas = 0;
    // Folders of two 1 MB clips, made on request.
    r.add_clips_provider("Sons/", [&](std::string_view path) {
        ++feitas;
        std::vector<engine::ClipPtr> out;
        for (int i = 0; i < 2; ++i) {
            auto c = std::make_shared<engine::AudioClip>();
            c->name = std::string(path) + "/" + std::to_string(i);
            c->samples.assign(size_t(1) << 19, int16_t(i));
            out.push_back(c);
        }
        return out;
    });
    engine::ClipPtr tocando = r.clips("Sons/0").back();  // one clip of the folder still plays
    for (int i = 1; i < 6; ++i) r.clips("Sons/" + std::to_string(i));
    EXPECT_EQ(r.cached_clip_bytes(), size_t(12) << 20);

    r.trim_unused_clips(size_t(20) << 20);  // under budget: nothing goes
    EXPECT_EQ(r.cached_clip_bytes(), size_t(12) << 20);

    r.trim_unused_clips(size_t(3) << 20);
    EXPECT_LE(r.cached_clip_bytes(), size_t(3) << 20);
    EXPECT_EQ(r.clips("Sons/0").back(), tocando) << "a folder with a clip in use stays the same one";
    const int antes = feitas;
    for (int i = 1; i < 6; ++i) EXPECT_EQ(r.clips("Sons/" + std::to_string(i)).size(), 2u);
    EXPECT_EQ(feitas, antes + 5) << "forgotten folders are made again when asked for";
}

TEST(LimitesCache, TheRendererKeepsFewFontSizesAndBoundedTextures) {
    ASSERT_TRUE(engine::sdl_init_media());
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(surf);
    SDL_Renderer* sr = SDL_CreateSoftwareRenderer(surf);
    ASSERT_TRUE(sr);
    {
        engine::SdlRenderer r(sr);
        engine::TextStyle st;
        // A text shrinking to fit asks for many sizes; one frame each, as a screen changes.
        for (int px = 10; px < 90; ++px) {
            st.size = float(px);
            r.measure_text("Amistoso", st);
            r.draw_text("Amistoso " + std::to_string(px), {0, 0, 640, 100}, st);
            r.end_frame();
            EXPECT_LE(r.font_count(), engine::SdlRenderer::font_budget);
        }
        // Many large pictures drawn once each: the cache stays near its budget.
        std::vector<engine::Image> fotos;
        for (int i = 0; i < 40; ++i) fotos.emplace_back(1024, 512);  // 2 MB each
        for (auto& f : fotos) {
            r.draw_image(f, {0, 0, 0, 0}, {0, 0, 64, 32}, engine::Color::white(), 0);
            r.end_frame();
        }
        EXPECT_LE(r.texture_bytes(), engine::SdlRenderer::image_budget + engine::SdlRenderer::text_budget);
    }
    SDL_DestroyRenderer(sr);
    SDL_FreeSurface(surf);
}

// A window's renderer lets the memory copy of an uploaded picture go when the store can make
// it again; a picture drawn once its texture is gone, or by another renderer (a screenshot),
// gets the very same pixels back. A picture the store cannot make again keeps its pixels.
TEST(LimitesCache, AWindowLetsUploadedPicturesGoAndGetsThemBackWhenNeeded) {
    ASSERT_TRUE(engine::sdl_init_media());
    Resources store;
    int feitas = 0;
    auto pintar = [](engine::Image& img, int semente) {
        for (size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = uint8_t((i * 7 + size_t(semente)) % 251);
    };
    store.add_sheet_provider("Pintada/", [&](std::string_view path) {
        ++feitas;
        auto img = std::make_shared<engine::Image>(256, 128);
        pintar(*img, int(path.size()));
        std::vector<engine::Sprite> folha(2);
        for (int i = 0; i < 2; ++i) folha[size_t(i)] = {std::to_string(i), img, {float(i * 128), 0, 128, 128}};
        return folha;
    });
    auto quadro = store.sprite("Pintada/A");
    ASSERT_TRUE(quadro);
    const engine::Image& foto = *quadro->image;
    const std::vector<uint8_t> original = foto.rgba;
    engine::Image propria(64, 64);  // made by hand: nobody can make it again
    pintar(propria, 3);

    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 320, 240, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sr = SDL_CreateSoftwareRenderer(surf);
    ASSERT_TRUE(sr);
    {
        engine::SdlRenderer janela(sr, true);
        janela.draw_image(foto, {}, {0, 0, 64, 32}, engine::Color::white(), 0);
        janela.draw_image(propria, {}, {0, 0, 64, 64}, engine::Color::white(), 0);
        EXPECT_FALSE(foto.holds_pixels()) << "the texture holds the picture now";
        EXPECT_EQ(store.cached_picture_bytes(), 0u);
        EXPECT_TRUE(propria.holds_pixels());
        // Read by someone else (a screenshot, a hit test), the pixels come back as they were.
        EXPECT_EQ(quadro->pixel(5, 7),
                  (std::array<uint8_t, 4>{original[(7 * 256 + 5) * 4], original[(7 * 256 + 5) * 4 + 1],
                                          original[(7 * 256 + 5) * 4 + 2], original[(7 * 256 + 5) * 4 + 3]}));
        EXPECT_EQ(foto.rgba, original);
        // Unused long enough the texture goes; drawn again it is uploaded from pixels made again.
        for (uint64_t f = 0; f <= engine::SdlRenderer::keep_frames + 1; ++f) janela.end_frame();
        foto.release_pixels();
        janela.draw_image(foto, {}, {0, 0, 64, 32}, engine::Color::white(), 0);
        EXPECT_EQ(janela.texture_count(), 1u);
    }
    {
        engine::SdlRenderer captura(sr);  // a screenshot's renderer keeps what it uploads
        captura.draw_image(foto, {}, {0, 0, 64, 32}, engine::Color::white(), 0);
        EXPECT_TRUE(foto.holds_pixels());
        EXPECT_EQ(foto.rgba, original);
    }
    EXPECT_GE(feitas, 2) << "the sheet was made again to give its pixels back";
    SDL_DestroyRenderer(sr);
    SDL_FreeSurface(surf);
}

}  // namespace
