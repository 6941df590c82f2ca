/*
 * Names the values that a customization group carries as its Type and by which the SectionMap is
 * keyed. A number must therefore match the configuration and stand for one section only.
 */
#pragma once

/// The numbers of the clubhouse's rooms and of the town's districts.
namespace Plumtide::Services::Clubhouse::SectionTypes {

inline constexpr int Clubhouse = 1;
inline constexpr int Cottage = 2;
inline constexpr int Casino = 3;
inline constexpr int Trophy = 4;
inline constexpr int Party = 5;
inline constexpr int Leisure = 6;
inline constexpr int VictoryGarden = 7;
inline constexpr int Cafeteria = 8;
inline constexpr int BingoHall = 9;
inline constexpr int Lounge = 10;
inline constexpr int Terrace = 11;
inline constexpr int Entrance = 12;
inline constexpr int Yard = 13;
inline constexpr int Parking = 14;
inline constexpr int Props = 15;
// IsTownSection covers 100 to 199, so Town and Market count as town sections, but Plaza at 200 and
// MainStreet at 300 do not.
inline constexpr int Town = 100;
inline constexpr int Market = 101;
inline constexpr int Plaza = 200;
inline constexpr int Mansion = 201;
inline constexpr int MainStreet = 300;
inline constexpr int PetHotel = 301;

}  // namespace Plumtide::Services::Clubhouse::SectionTypes
