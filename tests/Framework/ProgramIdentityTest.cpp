/*
 * Tests reading a product version text into dotted form and applying version blocks to a
 * ProgramIdentity. Version texts are checked one case per parameter, and each unset field of a
 * block keeps the identity's earlier value.
 */
#include "Framework/ProgramIdentity.h"

#include "Support/CaseNames.h"
#include <gtest/gtest.h>

namespace
{
struct VersionCase
{
    std::string text;
    std::string expected;
};

// Gives the readable case text that PrintTo shows when a case fails.
std::string Describe(const VersionCase& c)
{
    return "'" + c.text + "' reads '" + c.expected + "'";
}
void PrintTo(const VersionCase& c, std::ostream* os)
{
    *os << Describe(c);
}

class ProductVersionTest : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(ProductVersionTest, Parses)
{
    EXPECT_EQ(ParseProductVersion(GetParam().text), GetParam().expected);
}

// Four comma-separated numbers become the first three joined by dots, and any text after the
// fourth is dropped. Texts with three numbers, a space before a comma, or no numbers come back
// unchanged, and a leading minus is kept.
INSTANTIATE_TEST_SUITE_P(Texts, ProductVersionTest,
                         ::testing::Values(VersionCase{"1, 2, 3, 4", "1.2.3"}, VersionCase{"1, 0, 0, 0", "1.0.0"},
                                           VersionCase{"1,2,3,4", "1.2.3"}, VersionCase{" 10,  20, 30, 40", "10.20.30"},
                                           VersionCase{"1, 2, 3, 4 beta", "1.2.3"}, VersionCase{"Beta", "Beta"},
                                           VersionCase{"1, 2, 3", "1, 2, 3"}, VersionCase{"1 , 2, 3, 4", "1 , 2, 3, 4"},
                                           VersionCase{"", ""}, VersionCase{"-1, 2, 3, 4", "-1.2.3"}),
                         DescribedCaseName());

TEST(VersionBlockTest, MissingValuesKeepTheDefaults)
{
    ProgramIdentity identity;
    // An empty block leaves every default, and a block with only the product name set changes that
    // field alone.
    ApplyVersionBlock(identity, VersionBlock{});
    EXPECT_EQ(identity.version, "0.0");
    EXPECT_EQ(identity.productName, "Kestrum 2DEngine Game");
    EXPECT_EQ(identity.companyName, "Plovex");
    ApplyVersionBlock(identity, VersionBlock{std::nullopt, std::string("Game"), std::nullopt});
    EXPECT_EQ(identity.productName, "Game");
    EXPECT_EQ(identity.version, "0.0");
}

TEST(VersionBlockTest, TheBuildsOwnBlockNamesTheGame)
{
    ProgramIdentity identity;
    // The block built into the program supplies its own product, company and version.
    ApplyVersionBlock(identity, BuiltInVersionBlock());
    EXPECT_EQ(identity.productName, "Zembrala");
    EXPECT_EQ(identity.companyName, "Plovex");
    EXPECT_EQ(identity.version, "1.0.0");
}
} // namespace
