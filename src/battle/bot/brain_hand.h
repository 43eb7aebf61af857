#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/bot/play_brain.h"
#include "battle/session/play_hand.h"
#include "battle/session/play_operate.h"

namespace sevenfold {

class NetEmulator;
class PlayField;

/// A bot opponent. It invents its hero and gadgets, and in its turns waits a random pause, lets its decision
/// engine choose, waits a delay that shrinks with the number of moves it found, and hands the operation to the
/// emulated connection, which delivers it like a remote player's command. Its random choices are local.
class BrainHand : public NetHand {
public:
    void SetEmulator(NetEmulator* emulator) { m_netEmulator = emulator; }
    bool SetProps(const NetProps& table) override;
    void Update() override;
    std::string serverUserId() const override { return m_userId; }
    void Initialize(PlayField& field) override;
    void StartPlay() override;
    void StartMove() override;
    virtual float GetFreezeTime(bool startPlay) const;

    static int GenerateUserLevel(int min, int max, std::string_view name);
    static int32_t HashStr(std::string_view text);
    static int GenerateHeroLevel(int heroIndex, int userLevel, std::string_view name);

protected:
    void Send(const PlayOperate& op);
    void Begin(bool startPlay);

    float m_freeze = 0;
    NetEmulator* m_netEmulator = nullptr;
    PlayField* m_playField = nullptr;
    std::unique_ptr<PlayBrain> m_playBrain;
    std::optional<PlayBrain::TurnInfo> m_turnInfo;
    std::string m_userId;
};

/// A titan: a bot with the titan's fixed values, no hero and no gadgets.
class TitanHand : public BrainHand {
public:
    bool SetProps(const NetProps& table) override;
    float GetFreezeTime(bool startPlay) const override;
};

}  // namespace sevenfold
