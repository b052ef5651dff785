#pragma once

/// The packaged animations of the game screen.
namespace vendaro::Animation {

inline constexpr auto BankShake = "Animation/BankShake";
inline constexpr auto FloatingAmount = "Animation/FloatingAmount";
inline constexpr auto Marker = "Animation/RentScoreUpdateAnimation1";
inline constexpr auto Text = "Animation/Text";

} // namespace vendaro::Animation
