#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "battle/net/net_tables.h"

namespace sevenfold {

class DataList;
class PlayField;

/// One side of a battle: its hero's skill and affinity, two gadget slots, and its moves and skill charge, which
/// live in the battle values by the side's index (0 the local player, 1 the opponent) so that the battle screen
/// shows them.
class PlayHand {
public:
    inline static const std::string Prop_RngState = "RNG";
    inline static const std::string Prop_NickName = "NNE";
    inline static const std::string Prop_Avatar = "AVR";
    inline static const std::string Prop_UserLevel = "USL";
    inline static const std::string Prop_HeroId = "HID";
    inline static const std::string Prop_HeroLevel = "HEL";
    inline static const std::string Prop_Gadgets = "GDT";
    inline static const std::string Prop_UserId = "UID";

    virtual ~PlayHand() = default;

    virtual bool isLocal() const = 0;
    virtual int dataidx() const = 0;
    virtual std::optional<NetProps> GetProps() const { return std::nullopt; }
    virtual bool SetProps(const NetProps& /*table*/) { return true; }
    virtual void Update() {}
    virtual std::string serverUserId() const { return {}; }
    virtual void Initialize(PlayField& /*field*/) {}
    virtual void StartPlay() {}
    virtual void StartMove() {}

    int countTurns() const;
    void countTurns(int value);
    void ChangeTurnCount(int delta);
    int countSkill() const;
    void countSkill(int value);
    void ResetState();
    void AssignSkillColor(int color) { skillColor = color; }
    int FindGadgetIndex(int typeId) const;
    int GetGadgetType(int index) const;
    bool IsGadgetEnabled(int index) const;
    void DisableGadget(int typeId);

    int skillColor = 0;
    int skillType = 0;
    int skillValue = 0;
    int afftyColor = 0;
    int afftyValue = 0;

protected:
    explicit PlayHand(std::shared_ptr<DataList> gadgetStates) : m_dataGadgetStates(std::move(gadgetStates)) {}

    std::shared_ptr<DataList> m_dataGadgetStates;
    std::array<int, 2> m_gadgetTypes{-1, -1};
};

/// The local player, built from the active hero and the selected gadgets.
class OwnHand : public PlayHand {
public:
    OwnHand();
    bool isLocal() const override { return true; }
    int dataidx() const override { return 0; }
    /// The player properties published to the opponent, with the shared generator's state as it is now.
    std::optional<NetProps> GetProps() const override;
};

/// The opponent, built from the properties it published. Those come from outside, so every value is checked.
class NetHand : public PlayHand {
public:
    NetHand();
    bool isLocal() const override { return false; }
    int dataidx() const override { return 1; }
    bool SetProps(const NetProps& table) override;
    /// Adopts the opponent's random state: only when the opponent moves first.
    void StartPlay() override;

    template <typename T>
    static std::optional<T> GetProperty(const NetProps& table, const std::string& key);

protected:
    std::vector<int32_t> m_RngState;
};

}  // namespace sevenfold
