#pragma once

#include <functional>
#include <string>

namespace sevenfold {

/// A stored player that a bot may stand in for; an empty identifier means none was found.
struct StoredOpponent {
    std::string id;
    std::string name;
    std::string avatar;
};

/// Where the bot connection asks for a stored opponent (the backend). The answer may come later, on the game's
/// thread.
class OpponentSource {
public:
    virtual ~OpponentSource() = default;
    virtual void FindOpponent(std::function<void(const StoredOpponent&)> reply) = 0;
};

}  // namespace sevenfold
