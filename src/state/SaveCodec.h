#pragma once
// Conversion between the two save records and their MS-NRBF files, byte for byte as Mono's
// BinaryFormatter writes them: classes "PlayerData" and "TimerData" in no namespace, in the
// library kSaveLibraryName, the root object id 1, the library id 2, arrays after the class
// record.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "state/PlayerData.h"
#include "state/TimerData.h"
#include "state/nrbf/Types.h"

namespace gb {

/// The library our streams name for both record classes. Readers ignore it.
inline constexpr std::string_view kSaveLibraryName =
    "Gyrebound, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

/// The whole player save file (32,708 bytes plus the library name).
std::vector<uint8_t> EncodePlayerData(const PlayerData& data);
/// The whole timer save file.
std::vector<uint8_t> EncodeTimerData(const TimerData& data);

/// Reads a stream whose root object is a "PlayerData". Members are matched by name and type,
/// in any order; members the record does not know are ignored. A malformed stream, a missing
/// or mistyped member or an array of other dimensions is an error; the caller then keeps its
/// first-run values.
nrbf::Result<PlayerData> DecodePlayerData(std::span<const uint8_t> bytes);
/// As DecodePlayerData, for a root "TimerData".
nrbf::Result<TimerData> DecodeTimerData(std::span<const uint8_t> bytes);

}  // namespace gb
