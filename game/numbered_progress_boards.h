// The fingerprints of the 100 boards of the level set that progress files of format 1
// were written under (they name a board by its level number), level 1 first.
#pragma once

#include <array>
#include <cstdint>

namespace qs {

// Index n - 1 holds level n, so level 1 is at index 0 and level 100 at index 99. The array type
// fixes the count at 100: a longer brace list fails to compile. Each entry is a 64-bit value, the
// same width BoardFingerprint returns. Being inline constexpr, the table has one definition for
// every file that includes it and can be used in constant expressions.
inline constexpr std::array<uint64_t, 100> kNumberedProgressBoards = {
    0x22eb29ca0083bb3bull, 0x760c6a77681a793cull, 0x19e5a42aeba57facull, 0x8d273e134aaa9062ull,
    0x3882233c0ce1c512ull, 0x28a4dd1f94f376d6ull, 0x9112c83beec9c2c0ull, 0x78befd3a63859346ull,
    0x9c97a29ce9269888ull, 0x842004fbfd9b1663ull, 0x4721ebb5114a468bull, 0xd81cfd0fe132dc5cull,
    0x85befecb0c341be3ull, 0x98e7771e9b09d177ull, 0x3b42bad016c04306ull, 0x2453987fe6010966ull,
    0x6d5cc1eedc4b1588ull, 0x54fc0511a5673d87ull, 0x0181038f1551980cull, 0x4ae63193f13bbbc7ull,
    0x20a2e1da8d5327f8ull, 0xb874cfd04865c44cull, 0x245ffb3cd2b5aa36ull, 0xa126e9f955f4787cull,
    0x14ebcfd9abbfbe09ull, 0x6f5f8916f8dab5dfull, 0xbec3fa48eaca2d40ull, 0xa6f922dce1eb1c74ull,
    0x426e1bcedb5e09d1ull, 0x9cf298fe764499b1ull, 0x486bd6a6e4293305ull, 0x5b6d9293d670d54dull,
    0xc164e92a18f206cbull, 0x2b1015e8f04067ecull, 0xd73ccf1d470adda8ull, 0x8565b7226289d8abull,
    0x8003c1a5645647acull, 0xb44d612a241561d4ull, 0x06d140f02ba6ab97ull, 0x7dd2215156e974e6ull,
    0x3b882d2dedd2e66cull, 0xe06a9d88981d47c1ull, 0x0b5c194ef5c059e6ull, 0x6e158ad347bb0b9eull,
    0x260e65f4990990e7ull, 0xbeeab8e6f9d95cf5ull, 0xb1b6dba3e2c89b01ull, 0xd66fee74d7424b25ull,
    0x5dfc4c3134998c95ull, 0x4cf7862191efc550ull, 0xfffae4f5f3f1415cull, 0xd54485c1627d0f34ull,
    0xc322fbec99e63e00ull, 0x465f92c1d786e3faull, 0xaea1b5ab6fcfb537ull, 0x05ac883aa8c2ad1full,
    0x60e6db9f249297e3ull, 0x9ac31cb39e23e85cull, 0x4544b04370e52422ull, 0x5777d30e44882070ull,
    0x5299b8d29665c85full, 0x4142af2c662e1850ull, 0x43f85909ee3fb33dull, 0x41920bd7fd6d677eull,
    0xdc1db20cf0841eefull, 0x69588ab6ad8de8faull, 0xd4d9a31766ee8295ull, 0xbafa304812a487bfull,
    0x1c2c1b8d25bdfdacull, 0x8c159ba0c9c3c2d2ull, 0x0d43c8ded3ee24d5ull, 0x7b22ca666e7bfb82ull,
    0x0c3722455d015307ull, 0xff99a4b23b2dfd0eull, 0x28de70a904b83e19ull, 0xb2190bd2ac773ba3ull,
    0xd3702428645acd36ull, 0x9611dcf5a4a84df0ull, 0xee3285522374274bull, 0x700a71df6c21fd56ull,
    0x3b77b15bf37890e4ull, 0xe171c616fd25724bull, 0x46a7ec90f1586465ull, 0xe3c2c34b517c1d10ull,
    0x2a3e7b867862ab67ull, 0xde40f233c1ab9278ull, 0xae52662e38ebd435ull, 0x1882c5f4755ac580ull,
    0x13e3e4856dcf88d2ull, 0x5af7f32db3890570ull, 0x544bc5aa0c5593bfull, 0xb7b1c22ff827d24bull,
    0x89a69fad2fd028b3ull, 0x6746a3119c228435ull, 0xfbc4c80002e999f4ull, 0xe42d44c318157161ull,
    0x63b3e4f267690fc2ull, 0xd929c8705c7e0762ull, 0xd11bc9f88eb3b621ull, 0x42d8da8f9a336d79ull,
};

}  // namespace qs
