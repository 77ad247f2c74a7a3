/*
 * Tries IsHost on strings of both kinds: ports 0 and 65536, schemes, paths, user parts,
 * underscores and whitespace are refused, while a bracketed IPv6 address passes.
 */
#include "engine/net/host.h"

#include <gtest/gtest.h>

namespace fk {
namespace {

TEST(HostTest, IsANameOrAnAddressWithAPortAndNothingMore) {
  for (const char* host : {"api.example.test", "a-b.test", "127.0.0.1:65535", "[::1]", "[::1]:443"})
    EXPECT_TRUE(IsHost(host)) << host;
  for (const char* host : {"", ":443", "a:", "a:0", "a:65536", "a:1:2", "a/b", "a@b", "a?b", "a#b", "a b", "a\r\n",
                           "[]", "[a/b]", "https://a", "api_server.test", "a_b:443"}) {
    EXPECT_FALSE(IsHost(host)) << host;
  }
}

}  // namespace
}  // namespace fk
