// TEngine: the engine base of the game driver. It opens the window (GLFW) and sets the fixed GL
// state, reads the keyboard, times and caps the frames, keeps the three object lists with their
// drawing passes, draws the world's scene (ground, buildings, vehicles) through the narrow TScene
// interface, and owns the camera and the particle effect. It has no game rules and knows nothing
// of the world: TGameEngine derives from it and calls its passes in a fixed order.
//
// Ownership: the engine owns the window, the lists (not the objects in them: an object leaves
// its list when its Active flag is false at that list's next update pass), the camera and the
// particles. The scene is lent by the game. Some members are defined beside the classes they
// drive: EngineSpritePasses.cpp / EngineResources.cpp (sprites, billboards, meshes, particles,
// textures, models) and EngineWorldPasses.cpp (ground, vehicles).
#pragma once

#include "engine/Camera.h"
#include "engine/Keyboard.h"
#include "engine/List.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/Window.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kestrany {

class TSprite;
class TSprite3D;
class TMesh;
class TParticleSystem;
struct TModel;

class TEngine {
public:
    // ColorDepth is accepted and not used: the window always asks for 8 bits per channel.
    // Raises EEngineError when the window library or the window cannot be set up.
    TEngine(int width, int height, bool fullScreen, int colorDepth,
            const TWindowOptions& options = {});
    ~TEngine();
    TEngine(const TEngine&) = delete;
    TEngine& operator=(const TEngine&) = delete;

    // ---- input and time -----------------------------------------------------------------
    int ReadKeyboard(); // KeyState := the keyboard now (live and scripted keys); returns 0
    void ResetTimer();  // the next Delta is measured from now
    void BeginFrame();  // Delta, LastTime; clear colour and depth
    void EndFrame();    // flush, swap, 100 fps busy-wait cap (unless uncapped), fps count

    // ---- resources (EngineResources.cpp) ------------------------------------------------------
    unsigned LoadTexture(const std::string& fileName); // "Cannot load texture %s" on failure
    void DeleteTexture(unsigned texture);
    void LoadModel(const std::string& fileName, const std::string& textureFileName, float scale,
                   TModel& model); // one texture per bitmap file, shared by every model using it

    // ---- object lists: add sets the object's Active flag, then appends; remove unlinks every
    // node that carries the object and frees nothing ------------------------------------------
    template <class S> TNode<TSprite>* AddSprite(S* sprite) { return AddActive(Sprites, sprite); }
    template <class S> TNode<TSprite3D>* AddSprite3D(S* sprite) {
        return AddActive(Sprites3D, sprite);
    }
    template <class M> TNode<TMesh>* AddMesh(M* mesh) { return AddActive(Meshes, mesh); }
    void RemoveSprite(const TSprite* sprite) { Sprites.Remove(sprite); }
    void RemoveSprite3D(const TSprite3D* sprite) { Sprites3D.Remove(sprite); }

    // ---- passes, in the order of an in-game frame ------------------------------------------
    void DrawGround();    // white, then the scene's ground              (EngineWorldPasses)
    void DrawMeshes();    // update meshes, scene's buildings, meshes     (EngineSpritePasses)
    void DrawVehicles();  // the scene's vehicles the camera can see      (EngineWorldPasses)
    void DrawSprites3D(); // billboards, then the particle effect         (EngineSpritePasses)
    void StepParticles(float seconds); // update phase: emit and move the particle effect
    void DrawSprites(); // screen sprites, then the minimap             (EngineSpritePasses)

    void SetParticleEffect(int kind, unsigned texture);  // 0 none, 1..4 presets
    void SetLampSprites(std::uint8_t alpha, float size); // every active lamp billboard

    // ---- 2D drawing on the 640 x 480 screen (origin bottom left) ---------------------------
    void Begin2D();
    void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    void FillRect(float x1, float y1, float x2, float y2);
    void End2D();

    // ---- fields -----------------------------------------------------------------------
    int Width;  // as requested (640); every 2D formula uses it
    int Height; // (480)
    bool FullScreen;
    double LastSwapTime = 0; // clock (s) of the last swap: the frame cap (double: hours of play)
    float FpsTime = 0;       // clock (s) the current one-second counting window began
    float FrameCount = 0;    // frames swapped in the current window
    float Fps = 0;           // frames counted in the last completed window
    std::uint32_t FramesDrawn = 0; // every frame ended since the start (the minimap's blink)

    TList<TSprite> Sprites;     // screen sprites
    TList<TSprite3D> Sprites3D; // billboards and flat ground sprites
    TList<TMesh> Meshes;        // world meshes

    std::unique_ptr<TParticleSystem> Particles; // nullptr: no effect
    int ParticleKind = 0;                       // 0 none, 1..4 preset (3 rain, 4 snow)
    float ParticleClock = 0;                    // ms of particle time, advanced by StepParticles

    float LastTime = 0; // clock in milliseconds at the last BeginFrame
    float Delta = 0;    // seconds between the last two BeginFrame calls (unclamped)

    bool ShowMap = false;              // draw the minimap in the screen pass
    TSprite* MapSprite = nullptr;      // its texture is the city map picture (not owned)
    TSprite* MapFrameSprite = nullptr; // the frame round the minimap (not owned)
    float MapX = 0, MapY = 0;          // world position at the minimap's centre

    std::unique_ptr<TCamera> Camera;
    TCarFollower Follower;
    TScene* Scene = nullptr; // the world the passes draw (lent by the game); nullptr: none

    TKeyTable KeyState{}; // one byte per scan code, refreshed by ReadKeyboard
    TKeyboard Keyboard;   // fed by the window's key callback and by input scripts

    // Called after a frame is drawn and before it is shown (screenshots of the back buffer).
    std::function<void()> BeforeSwap;

    TWindow& Window() { return *MainWindow; }

private:
    template <class Base, class Item> static TNode<Base>* AddActive(TList<Base>& list, Item* item) {
        item->Active = true;
        return list.Add(item);
    }
    void SetGLState();
    void ClearBothBuffers();
    void WaitForFrameSlot();
    void CountFrame();

    std::unique_ptr<TWindow> MainWindow;
    TTextureCache ModelTextures; // the models' textures, one per file, in the window's context
    bool Uncapped;
};

// The colour BeginFrame clears to: black.
inline constexpr float ClearColor[4] = {0, 0, 0, 0};

} // namespace kestrany
