/*
 * Checks that RegisterEmbeddedFiles puts each bundled file into the incbin store under its exact
 * name. Each entry must be findable directly and readable as a stream through the "incbin::"
 * prefix. A second registration and a name in another case must change nothing. The credits text
 * must also read back as lines without line ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Incbin.h"
#include "platform/Stream.h"
#include "shell/EmbeddedFiles.h"

namespace {

TEST(EmbeddedFiles, AllTwentyNineNamesAreRegisteredOnce) {
    RegisterEmbeddedFiles();
    const char* names[] = {
        "Inc/Credits.txt", "Inc/bg_main.png", "Inc/bg_main1.png", "Inc/bg_newplayer.png", "Inc/bg_roulette.png",
        "Inc/bg_blackjack.png", "Inc/bg_slots.png", "Inc/bg_minimachine.png", "Inc/bg_sponsors.png",
        "Inc/bg_achievements.png", "Inc/bg_training.png", "Inc/bg_options.png", "Inc/bg_calendar.png",
        "Inc/bg_shop.png", "Inc/bg_casino.png", "Inc/bg_stable.png", "Inc/bg_darts.png", "Inc/dartboard.png",
        "Inc/DartClean1.ogg", "Inc/DartClean2.ogg", "Inc/DartClean3.ogg", "Inc/DartClash1.ogg",
        "Inc/DartClash2.ogg", "Inc/DartClash3.ogg", "Inc/Music/AllOrNothing.ogg", "Inc/Music/PowerHour.ogg",
        "Inc/Music/FromDawnToDusk.ogg", "Inc/trebucbd.ttf", "Inc/erasdemi.ttf",
    };
    for (const char* n : names) {
        EXPECT_TRUE(plat::IncbinFind(n, nullptr, nullptr)) << n;
        // The "incbin::" prefix routes ReadStream to the embedded store instead of the disk.
        EXPECT_TRUE(plat::ReadStream(std::string("incbin::") + n)) << n;
        static const unsigned char other[] = "x";
        // The array holds "x" and its terminator, and only the one byte is offered. A result of 0
        // means the name already exists.
        EXPECT_EQ(plat::IncbinAdd(n, other, 1), 0) << n << " is taken already";
    }
    RegisterEmbeddedFiles();   // a second run changes nothing
    // Lookup is case-sensitive: "inc/" does not find "Inc/Credits.txt".
    EXPECT_FALSE(plat::ReadStream("incbin::inc/Credits.txt"));
}

TEST(EmbeddedFiles, CreditsTextReadsAsLinesWithoutLineEnds) {
    RegisterEmbeddedFiles();
    plat::StreamPtr s = plat::ReadStream("incbin::Inc/Credits.txt");
    ASSERT_TRUE(s);
    int lines = 0;
    while (!s->Eof()) {
        std::string line = plat::ReadLine(*s);
        // ReadLine must strip both CR and LF from each line.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        ++lines;
    }
    EXPECT_GT(lines, 0);
}

}  // namespace
