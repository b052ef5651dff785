#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

// Why the server turns a request down. A refusal carries its reason's word beside the English
// sentence, so that a device can tell the player in the player's own language; a device that does
// not know the word, and a peer that reads only the sentence, show the English.
namespace vendaro::protocol {

struct RefusalReason {
    std::string_view word;
    /// The sentence; "%1" stands where the refusal's detail goes.
    std::string_view english;

    /// The English sentence with `detail` in its place.
    std::string sentence(std::string_view detail = {}) const
    {
        std::string text(english);
        if (const auto at = text.find("%1"); at != std::string::npos)
            text.replace(at, 2, detail);
        return text;
    }
};

/// A request turned down: the sentence, and the word of its reason and its detail when it has
/// them.
struct Refusal {
    std::string message;
    std::string reason = {};
    std::string detail = {};

    static Refusal of(const RefusalReason& why, std::string detail = {})
    {
        return {why.sentence(detail), std::string(why.word), std::move(detail)};
    }
};

namespace refusals {

// Connections, profiles and rewards.
inline constexpr RefusalReason tooManyRequests{"tooManyRequests",
                                               "Too many requests. Please slow down."};
inline constexpr RefusalReason invalidRequest{"invalidRequest", "The request is not valid: %1."};
inline constexpr RefusalReason storageFailed{"storageFailed",
                                             "The server could not save that. Please try again."};
inline constexpr RefusalReason noDeviceId{"noDeviceId", "The device identifier is missing."};
inline constexpr RefusalReason unreadableCoins{"unreadableCoins",
                                               "The coin balance cannot be read."};
inline constexpr RefusalReason notConnected{"notConnected", "Connect as a player first."};
inline constexpr RefusalReason tooManyProfiles{
    "tooManyProfiles", "Too many new players have been made from your network in the last hour. "
                       "Please try again later."};
inline constexpr RefusalReason noSuchPlayer{"noSuchPlayer", "There is no such player."};
inline constexpr RefusalReason invalidReward{"invalidReward", "That is not a valid reward."};
inline constexpr RefusalReason invalidCredit{"invalidCredit", "That is not a valid credit."};
inline constexpr RefusalReason rewardsPaidForToday{
    "rewardsPaidForToday", "Today's rewards have all been paid. This one will be added tomorrow."};
inline constexpr RefusalReason noSuchAddress{"noSuchAddress", "There is nothing at this address."};

// Rooms.
inline constexpr RefusalReason alreadyInRoom{"alreadyInRoom", "You are already in a room."};
inline constexpr RefusalReason notInRoom{"notInRoom", "You are not in a room."};
inline constexpr RefusalReason playerNotInRoom{"playerNotInRoom",
                                               "That player is not in this room."};
inline constexpr RefusalReason notStarted{"notStarted", "The game has not started yet."};
inline constexpr RefusalReason gameGone{"gameGone",
                                        "The game is over, or you are no longer in it."};
inline constexpr RefusalReason noSuchBoard{"noSuchBoard", "There is no such board."};
inline constexpr RefusalReason onlineSeats{"onlineSeats", "Online games are for 2 or 4 players."};
inline constexpr RefusalReason tooManyWrongCodes{
    "tooManyWrongCodes", "Too many wrong room codes. Please try again in a few minutes."};
inline constexpr RefusalReason noSuchRoom{"noSuchRoom", "There is no room with this code."};
inline constexpr RefusalReason roomStarted{"roomStarted",
                                           "The game in this room has already started."};
/// The detail is the room's number of seats.
inline constexpr RefusalReason roomSeats{"roomSeats", "This room is for %1 players."};
/// The detail is the key of the room's board.
inline constexpr RefusalReason roomBoard{
    "roomBoard", "This room plays on the %1 board. Choose that board and join again."};
inline constexpr RefusalReason nobodyToSendTo{"nobodyToSendTo", "There is nobody to send that to."};
inline constexpr RefusalReason emptyMessage{"emptyMessage", "The message is empty."};
inline constexpr RefusalReason playerNotConnected{"playerNotConnected",
                                                  "That player is not connected."};

// Turns.
inline constexpr RefusalReason notYourTurn{"notYourTurn", "It is not your turn."};
inline constexpr RefusalReason rollFirst{"rollFirst", "Roll the die first."};
inline constexpr RefusalReason alreadyRolled{"alreadyRolled",
                                             "You have already rolled in this turn."};
inline constexpr RefusalReason gameOver{"gameOver", "The game is over."};
inline constexpr RefusalReason gameOverForYou{"gameOverForYou", "The game is over for you."};
inline constexpr RefusalReason auctionRunning{"auctionRunning", "An auction is running."};
inline constexpr RefusalReason notEnoughMoney{"notEnoughMoney",
                                              "You do not have enough money for that."};
inline constexpr RefusalReason cannotMortgage{"cannotMortgage", "You cannot mortgage that city."};
inline constexpr RefusalReason cannotRedeem{"cannotRedeem", "You cannot redeem that city."};
inline constexpr RefusalReason cannotBuild{"cannotBuild", "You cannot build on that city."};
inline constexpr RefusalReason alreadyBuilt{"alreadyBuilt", "That has been built already."};
inline constexpr RefusalReason cannotSell{"cannotSell",
                                          "You cannot sell buildings from that city."};
inline constexpr RefusalReason fewerBuildings{"fewerBuildings", "That city has fewer buildings."};
inline constexpr RefusalReason notLandedThere{"notLandedThere",
                                              "You have not landed on that city."};
inline constexpr RefusalReason notForSale{"notForSale", "That square is not for sale."};

// Auctions and trades.
inline constexpr RefusalReason notAuctioned{"notAuctioned", "That city is not being auctioned."};
inline constexpr RefusalReason notYourBid{"notYourBid", "It is not your turn to bid."};
inline constexpr RefusalReason firstBidYours{"firstBidYours",
                                             "You started the auction, so the first bid is yours."};
inline constexpr RefusalReason bidTooLow{"bidTooLow",
                                         "Your bid must be higher than the standing bid."};
inline constexpr RefusalReason offerUnanswered{"offerUnanswered",
                                               "Your offer has not been answered yet."};
inline constexpr RefusalReason lastOfferUnanswered{"lastOfferUnanswered",
                                                   "Your last offer has not been answered yet."};
inline constexpr RefusalReason cannotOffer{"cannotOffer",
                                           "You cannot make an offer for that city."};
inline constexpr RefusalReason offerNotOpen{"offerNotOpen", "That offer is not open."};
inline constexpr RefusalReason buyerCannotPay{"buyerCannotPay", "The buyer can no longer pay."};

/// Every reason, so that each can be checked to have its words on the device.
inline constexpr std::array all = {
    tooManyRequests,
    invalidRequest,
    storageFailed,
    noDeviceId,
    unreadableCoins,
    notConnected,
    tooManyProfiles,
    noSuchPlayer,
    invalidReward,
    invalidCredit,
    rewardsPaidForToday,
    noSuchAddress,
    alreadyInRoom,
    notInRoom,
    playerNotInRoom,
    notStarted,
    gameGone,
    noSuchBoard,
    onlineSeats,
    tooManyWrongCodes,
    noSuchRoom,
    roomStarted,
    roomSeats,
    roomBoard,
    nobodyToSendTo,
    emptyMessage,
    playerNotConnected,
    notYourTurn,
    rollFirst,
    alreadyRolled,
    gameOver,
    gameOverForYou,
    auctionRunning,
    notEnoughMoney,
    cannotMortgage,
    cannotRedeem,
    cannotBuild,
    alreadyBuilt,
    cannotSell,
    fewerBuildings,
    notLandedThere,
    notForSale,
    notAuctioned,
    notYourBid,
    firstBidYours,
    bidTooLow,
    offerUnanswered,
    lastOfferUnanswered,
    cannotOffer,
    offerNotOpen,
    buyerCannotPay,
};

} // namespace refusals
} // namespace vendaro::protocol
