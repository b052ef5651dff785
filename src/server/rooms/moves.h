#pragma once

#include "protocol/requests.h"
#include "server/rooms/game_state.h"
#include "server/rooms/outbox.h"

// What the seat on turn does alone. Each move is checked (throwing Refused), applied to the state
// and told to the other seats. The caller has made sure that the sender holds the turn.
namespace vendaro::server {

/// How long the other devices take to replay a purchase: two seconds, in two steps that may each
/// end a frame late.
inline constexpr Duration purchaseReplay = 2100ms;

/// Moves the token, and settles START, rent, taxes and cards.
void makeMove(GameState& state, Outbox& outbox, const protocol::RollDice& request);

void makeMove(GameState& state, Outbox& outbox, const protocol::BuyCity& request);
void makeMove(GameState& state, Outbox& outbox, const protocol::MortgageCity& request);
void makeMove(GameState& state, Outbox& outbox, const protocol::RedeemCity& request);
void makeMove(GameState& state, Outbox& outbox, const protocol::BuildHouseHotel& request);
void makeMove(GameState& state, Outbox& outbox, const protocol::SellHouseHotel& request);

/// Refuses unless the holder has landed on `square` in this turn and the bank still has it.
void requireLandedOnUnsold(const GameState& state, Square square);

/// Refuses unless `seat` has `amount`.
void requireMoney(const GameState& state, Seat seat, int amount);

} // namespace vendaro::server
