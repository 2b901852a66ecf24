// SHA-256 against the examples of FIPS 180-2 (appendix B) and NIST's
// short and long message examples, whole and fed in pieces.
#include "validation/Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Vector {
    const char *name;
    std::string message;
    const char *digest;
};

void PrintTo(const Vector &row, std::ostream *out) {
    *out << row.name;
}

const Vector vectors[] = {
    {"Empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"OneBlock", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"TwoBlocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"Message896Bits",
     "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmn"
     "opqrsmnopqrstnopqrstu",
     "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
    {"MillionA", std::string(1000000, 'a'),
     "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    // Padding that just fits in the last block, and that does not.
    {"Length55", std::string(55, 'a'),
     "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
    {"Length56", std::string(56, 'a'),
     "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
    {"Length64", std::string(64, 'a'),
     "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
};

class Sha256Test : public testing::TestWithParam<Vector> {};

TEST_P(Sha256Test, WholeMessage) {
    EXPECT_EQ(quarnel::validation::sha256Hex(GetParam().message), GetParam().digest);
}

TEST_P(Sha256Test, InPiecesOfEverySize) {
    const std::string &message = GetParam().message;
    for (const std::size_t piece : {1u, 3u, 63u, 64u, 65u, 1000u}) {
        quarnel::validation::Sha256 hash;
        for (std::size_t at = 0; at < message.size(); at += piece)
            hash.add(std::string_view(message).substr(at, piece));
        EXPECT_EQ(hash.hexDigest(), GetParam().digest) << "pieces of " << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(Fips180, Sha256Test, testing::ValuesIn(vectors),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
