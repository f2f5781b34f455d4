#pragma once
// The results of a lost level over its game mode: how much of the song was played, for how
// long, the score, and the ways on: try again, the main menu, or another song.
#include "Framework/MessageRouter.h"
#include "Game/Play/GameServices.h"
#include "Game/Results/PlayedLevel.h"
#include "Scene/SceneApplicationMode.h"

class LoseLevelMode : public MessageRouter<LoseLevelMode, SceneApplicationMode>
{
public:
    static constexpr const char* kLayout = "level_lossLayout";
    static constexpr const char* kLayoutFile = "level_outro_loss";

    LoseLevelMode(const GameServices& services, PlayedLevel played);

    void Enter() override;

    // "57% COMPLETE" from the played part of the song.
    static std::string CompletedText(double playedSeconds, double songSeconds);
    // "DURATION: 1:05".
    static std::string DurationText(double playedSeconds);

    const PlayedLevel& GetPlayed() const { return played; }

    // Starts the same level again with the same settings, alone on the screen stack.
    void TryAgain();

private:
    GameServices services;
    void OnTryAgain(const ObjectMessage& message);
    void OnMainMenu(const ObjectMessage& message);
    void OnWatch(const ObjectMessage& message);
    void OnNewSong(const ObjectMessage& message);

    PlayedLevel played;
    bool leaving = false;
};
