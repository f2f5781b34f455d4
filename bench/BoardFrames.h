#pragma once
// What the board's display costs a frame, on the real board and images of the built data (run
// from the dist folder): one update of the mode and one frame drawn in each canvas (the software
// 2D one and the 3D one on the platform's renderer), of the busiest board (four floors of 20 dancers, full
// queues and sets, a beat on every step) against a board whose floors are all closed and whose
// beat line is empty, in the same run.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "Audio/MixerSoundManager.h"
#include "CountingRenderer.h"
#include "Framework/Canvas/Drawing.h"
#include "Framework/Canvas/DrawingContext.h"
#include "Framework/ObjectDatabase.h"
#include "Framework/RFDResourceFactory.h"
#include "Framework/ResourceManager.h"
#include "Framework/ValueResources.h"
#include "Game/Board/BoardDisplay.h"
#include "Game/Levels/Beat.h"
#include "Game/Levels/BeatLine.h"
#include "Game/Levels/GameLevelDataBase.h"
#include "Game/Levels/LevelResources.h"
#include "Game/Levels/LevelTable.h"
#include "Game/Play/FloorLayoutReader.h"
#include "Game/Play/GameLevel.h"
#include "Game/Play/IBeatClock.h"
#include "Game/Play/LevelAssembly.h"
#include "Graphics/GraphicsResources.h"
#include "Graphics/Image.h"
#include "Graphics/ImageManager.h"
#include "Graphics/TextureContainer.h"
#include "Graphics/cImageCanvas.h"
#include "Graphics/cScreenCanvas3d.h"
#include "Platform/Display/SdlRenderer.h"
#include "Platform/PosixFileSystem.h"
#include "Scene/SceneLayout.h"
#include "Scene/SceneNode.h"
#include "Scene/SceneRegistration.h"
#include <functional>

namespace
{
constexpr const char* kFloors[] = {"Floor_green", "Floor_purple", "Floor_yellow", "Floor_blue"};

struct Timing
{
    double updateUs = 0.0;
    double frameUs = 0.0;
};

// Fills a floor's queue: five sets of five symbols, then five loose dancers that form no set.
void FillQueue(DanceFloor& floor)
{
    const BeatType symbols[] = {BeatType::Keyboard, BeatType::Shoe, BeatType::Cube, BeatType::Glasses,
                                BeatType::Guitar};
    for (BeatType type : symbols)
    {
        for (int i = 0; i < 3; ++i)
        {
            floor.Hit(true, Beat(type, floor.GetIndex()), {400.0f, 300.0f});
        }
    }
    for (BeatType type : {BeatType::Keyboard, BeatType::Shoe, BeatType::Keyboard, BeatType::Shoe, BeatType::Cube})
    {
        floor.Hit(true, Beat(type, floor.GetIndex()), {400.0f, 300.0f});
    }
}

// frameStart and frameEnd clear the canvas and wait for its device, where it has one.
Timing Measure(bool busy, Graphics::ICanvas& canvas, const std::function<void()>& frameStart,
               const std::function<void()>& frameEnd)
{
    ObjectDatabase mode;
    auto rootNode = std::make_unique<SceneNode>();
    SceneNode* root = rootNode.get();
    mode.Add(std::move(rootNode));
    SceneNode* board = nullptr;
    if (const auto* layout = ResourceManager::Instance().GetObject<SceneLayout>(Name("gameboardLayout")))
    {
        board = InstantiateInMode(*layout, mode);
        board->SetParent(root);
        Relayout(root);
    }

    GameLevelDataBase definition;
    BeatLine line(Name(busy ? "bench_board_busy" : "bench_board_empty"), 0);
    const BeatType types[] = {BeatType::Plain, BeatType::Keyboard, BeatType::Score, BeatType::Shoe, BeatType::Super};
    for (int step = 1; busy && step < 100000; ++step)
    {
        line.Store(step, std::make_unique<Beat>(types[step % 5], step % 5));
    }
    for (int i = 0; i < 4; ++i)
    {
        definition.danceFloors[static_cast<std::size_t>(i)].enabled = busy;
        definition.danceFloors[static_cast<std::size_t>(i)].startingDancers = 20;
    }
    FixedBeatClock clock;
    clock.msPerBeat = 480.0f;
    clock.lastStep = 100000;
    clock.nextStep = 1;
    GameLevel::Setup setup;
    setup.definition = &definition;
    setup.beatLine = &line;
    setup.clock = &clock;
    setup.database = &mode;
    for (int i = 0; i < 4; ++i)
    {
        if (SceneNode* floor = board ? board->FindChild(Name(kFloors[i])) : nullptr)
        {
            setup.layouts[static_cast<std::size_t>(i)] = ReadFloorLayout(*floor);
        }
    }
    Timing timing;
    {
        LevelAssembly assembly(nullptr);
        GameLevel& level = assembly.Build(setup);
        BoardDisplay display(ResourceManager::Instance(), MixerSoundManager::Instance(), mode, board, level);
        level.SetFeedback(&display);
        assembly.Start();
        for (int i = 0; i < 4; ++i)
        {
            if (DanceFloor* floor = level.GetFloor(i))
            {
                FillQueue(*floor);
            }
        }
        display.OnMouseMoved(260, 470);
        level.SetHoveredFloor(busy ? 0 : -1);

        Graphics::PushDrawingContext({&canvas, {}});
        constexpr int kFrames = 300;
        double updateSeconds = 0.0;
        double frameSeconds = 0.0;
        for (int i = 0; i < kFrames; ++i)
        {
            // The dots move on every frame; a new step every 24 frames.
            clock.elapsed = static_cast<float>(i % 24) * 20.0f;
            if (i % 24 == 0)
            {
                clock.nextStep += 1;
            }
            auto start = std::chrono::steady_clock::now();
            level.Update(0.02f);
            mode.Update(0.02f);
            Relayout(root);
            auto middle = std::chrono::steady_clock::now();
            frameStart();
            Graphics::BeginFrame(&canvas);
            DrawTree(root);
            mode.Draw();
            Graphics::EndFrame(&canvas); // a canvas may hold drawing back until here
            frameEnd();
            auto end = std::chrono::steady_clock::now();
            updateSeconds += std::chrono::duration<double>(middle - start).count();
            frameSeconds += std::chrono::duration<double>(end - middle).count();
        }
        Graphics::PopDrawingContext();
        timing.updateUs = updateSeconds / kFrames * 1e6;
        timing.frameUs = frameSeconds / kFrames * 1e6;
    }
    return timing;
}
} // namespace

// Prints the figures; false when the built data is not at hand.
inline bool BenchBoard()
{
    const std::string dir = std::filesystem::current_path().string();
    const std::string userDir = (std::filesystem::temp_directory_path() / "zembrala-bench-board").string();
    std::filesystem::create_directories(userDir);
    Kestrum::PosixFileSystem fileSystem(dir, userDir);
    fileSystem.Start();
    ResourceManager& resources = ResourceManager::Instance();
    resources.SetFileSystem(&fileSystem);
    RegisterValueResourceFactories(resources);
    resources.RegisterFactory("include", std::make_unique<RFDResourceFactory>(resources));
    Graphics::ImageManager images(fileSystem);
    Graphics::RegisterGraphicsFactories(resources, images);
    // Lets go of the levels loaded here when the figures are printed.
    LevelTable levels;
    RegisterLevelResourceFactories(resources, levels);
    RegisterSceneResourceFactories(resources);
    RegisterSceneNodeTypes();
    for (const char* file : {"global_constants", "game_board_rsc", "game_screen"})
    {
        resources.Load(file);
    }
    if (resources.GetObject<SceneLayout>(Name("gameboardLayout")) == nullptr)
    {
        std::fprintf(stderr, "bench_game: run it from the dist folder (no gameboardLayout here)\n");
        return false;
    }

    Graphics::Image frame(800, 600);
    Graphics::cImageCanvas canvas2d(&frame);
    const auto nothing = [] {};
    Measure(true, canvas2d, nothing, nothing); // warms the image caches
    const Timing empty = Measure(false, canvas2d, nothing, nothing);
    const Timing busy = Measure(true, canvas2d, nothing, nothing);
    std::printf("board_update_busy: %.2f us\n", busy.updateUs);
    std::printf("board_update_empty (baseline): %.2f us\n", empty.updateUs);
    std::printf("board_frame_2d_busy: %.2f us\n", busy.frameUs);
    std::printf("board_frame_2d_empty (baseline): %.2f us\n", empty.frameUs);
    std::printf("board_frame_2d_ratio: %.2f x\n", busy.frameUs / empty.frameUs);

    // 3D: the platform's renderer on a hidden window when one can be made, else its software one.
    std::unique_ptr<Kestrum::SdlRenderer> renderer = Kestrum::SdlRenderer::CreateOffscreen(800, 600);
    if (renderer != nullptr)
    {
        Kestrum::RendererCaps caps;
        renderer->GetCaps(caps);
        const std::string kind = caps.accelerated ? caps.name : "software_renderer";
        Graphics::cScreenCanvas3d canvas3d(*renderer, 800, 600);
        uint32_t probe = 0;
        const Kestrum::RenderRect one{0, 0, 1, 1};
        const auto clear = [&] { renderer->Clear({0, 0, 0, 255}); };
        // Reading a pixel waits for the device to finish the frame.
        const auto finish = [&] { renderer->ReadPixels(&one, &probe, 4); };
        Measure(true, canvas3d, clear, finish);
        const Timing empty3d = Measure(false, canvas3d, clear, finish);
        const Timing busy3d = Measure(true, canvas3d, clear, finish);
        std::printf("board_frame_3d_busy (%s): %.2f us\n", kind.c_str(), busy3d.frameUs);
        std::printf("board_frame_3d_empty (baseline): %.2f us\n", empty3d.frameUs);
        std::printf("board_frame_3d_ratio: %.2f x\n", busy3d.frameUs / empty3d.frameUs);

        // What a busy frame asks of the renderer: counted on a canvas of its own over the same one.
        CountingRenderer counting(*renderer);
        Graphics::cScreenCanvas3d countedCanvas(counting, 800, 600);
        // The counts are reset at each frame's start: what is left is the last frame's.
        Measure(
            true, countedCanvas, [&] { counting.Reset(); }, [] {});
        const CountingRenderer::Counts& counts = counting.GetCounts();
        std::printf("board_frame_3d_draw_calls: %llu calls\n", static_cast<unsigned long long>(counts.drawCalls));
        std::printf("board_frame_3d_geometry_calls: %llu calls\n",
                    static_cast<unsigned long long>(counts.geometryCalls));
        std::printf("board_frame_3d_texture_switches: %llu switches\n",
                    static_cast<unsigned long long>(counts.textureSwitches));
        std::printf("board_frame_3d_clip_changes: %llu changes\n", static_cast<unsigned long long>(counts.clipChanges));
        std::printf("board_frame_3d_vertices: %llu vertices\n", static_cast<unsigned long long>(counts.vertices));
        std::printf("board_frame_3d_covered_screens: %.2f screens\n", counts.coveredPixels / (800.0 * 600.0));
    }
    // The board's images hold textures of the renderer: they go first.
    Graphics::TextureContainer::InvalidateAll();
    renderer.reset();
    ResourceManager::DestroyInstance();
    return true;
}
