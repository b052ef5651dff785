#pragma once

#include <QString>

namespace vendaro {

/// The packaged sounds.
namespace Sound {
inline constexpr auto Cash = "Music&Sound/Cash";
inline constexpr auto Card = "Music&Sound/cardTakeOutPackage1";
inline constexpr auto Click = "Music&Sound/closebtn";
inline constexpr auto Coin = "Music&Sound/Coin";
inline constexpr auto Dice = "Music&Sound/Dice";
inline constexpr auto Hammer = "Music&Sound/HammerSound";
inline constexpr auto MarkerHome = "Music&Sound/Reach_on_position";
inline constexpr auto Tap = "Music&Sound/Tap Or Button Click";
inline constexpr auto TradeAccept = "Music&Sound/TreadAccept";
inline constexpr auto TradeDeny = "Music&Sound/TreadDeny";
inline constexpr auto TurnChange = "Music&Sound/User Turn Change";
inline constexpr auto Winner = "Music&Sound/Winner";
} // namespace Sound

/// The packaged file of a sound.
inline QString soundFile(const QString& clip)
{
    return ":/sounds/" + clip.section(u'/', 1) + ".wav";
}

class Audio {
public:
    virtual ~Audio() = default;

    /// Plays a packaged sound at a volume from 0 to 1. Without a sound device nothing happens.
    virtual void play(const QString& clip, double volume) = 0;
};

} // namespace vendaro
