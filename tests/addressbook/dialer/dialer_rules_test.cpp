/*
 * Checks the dialer's rules below the level of its windows: the command sent to the modem, the
 * trimming of the predial, the owner of a number, the sums of call times and the display during a
 * call. The tests walk through tables of inputs and expected results. The first test needs a
 * folder, where a rig modem plays the far end of the port that Modem opens. The last one moves the
 * clock itself with tick(), so an hour's call is checked without waiting.
 */
#include "addressbook/core/dialer/dialer.h"
#include "addressbook/core/dialer/modem.h"
#include "addressbook/core/dialer/phone_book.h"
#include "tests/rig/folders.h"
#include "tests/rig/modem.h"

#include <gmock/gmock.h>

namespace tkrabook {
namespace {

TEST(DialerRules, TheModemGetsWhatTheKeypadWouldDialAndNothingElse) {
    const struct {
        bool pulse;
        QString predial;
        QString number;
        // Without its line end, the command is AT, the predial, DP for pulse or DT for tone, and
        // the digits. Pulse with X4 and *555# thus gives ATX4DP555, star and hash being dropped.
        // Digits of other scripts are dropped too.
        QByteArray command;
    } cases[] = {
        {false, "", "(555) 123-4567", "ATDT5551234567"},
        {true, "X4", "*555#", "ATX4DP555"},
        // Letters are dialled as digits, so no command can hide in a number.
        {false, "", "555;H\rATDT9,W@!+++\n", "ATDT5554283899"},
        {false, "", "５٥5", "ATDT5"},
        {false, "X4", "0800 FLOWERS", "ATX4DT08003569377"},
        // No key has Q or Z, as on the keypad.
        {true, "", "1-800-Quiz ßé", "ATDP180084"},
    };
    const rig::TempFolder folder;
    rig::Modem line(folder.path());
    for (const auto& [pulse, predial, number, command] : cases) {
        // Nothing here closes the port by a call. Each Modem goes at the end of its pass, and the
        // check after the loop relies on that having closed the port.
        Modem modem(folder.path(), {1, pulse, predial});
        ASSERT_EQ(modem.Modem_Open(), "");
        EXPECT_EQ(modem.dial(number), "");
        // The NUL is added as a char of its own, because appending a literal stops before its
        // terminator.
        EXPECT_EQ(line.waitForCommand(), command + "\n\r" + '\0');
    }
    EXPECT_FALSE(line.isPortOpen());
}

TEST(DialerRules, ThePredialLosesWhatTheDialerAddsItself) {
    // Case does not matter, and a Z at the start goes even without AT, as ZOOM shows. Only one DT
    // or DP goes from the end, so X1DTDP keeps its DT.
    for (const auto& [typed, kept] : {std::pair{"atz", ""},
                                      {"ATX4DT", "X4"},
                                      {"at&f1", "&F1"},
                                      {"X1DTDP", "X1DT"},
                                      {"ZOOM", "OOM"},
                                      {"atdt", ""}})
        EXPECT_EQ(cleanPredial(typed), kept) << typed;
}

TEST(DialerRules, ANumberBelongsToTheFirstAddressWithTheSameDigits) {
    const QList<_ADDRESSES> addresses = {
        {.recordNumber = 7, .lastName = "Ames", .faxPhone = "999", .workPhone = "555-1234"},
        {.recordNumber = 2, .lastName = "Boyd", .firstName = "Bo", .homePhone = "(555) 1234"},
        {.recordNumber = 4, .lastName = "Cole", .firstName = "Cy", .homePhone = "77", .workPhone = "7 7"},
        {.recordNumber = 5, .lastName = "Dahl", .workPhone = "0800 FLOWERS"},
    };
    const auto owner = [&addresses](const QString& number) {
        const CalledParty party = Address_GetNameFromNumber(addresses, number);
        return std::tuple(party.name, party.recordNumber, party.line);
    };
    // Ames and Boyd both have the digits 5551234. Ames wins by standing first in the list,
    // although Boyd has the lower record number.
    EXPECT_THAT(owner("555 12 34"), testing::FieldsAre("Ames", 7, CallLine::Work));
    // Both of Cole's lines have these digits, and the home line is taken before the work line.
    EXPECT_THAT(owner("77"), testing::FieldsAre("Cy Cole", 4, CallLine::Home));
    EXPECT_THAT(owner("0800-356-9377"), testing::FieldsAre("Dahl", 5, CallLine::Work));
    // A longer number or a mere beginning does not match, and 999 is only a fax number, which is
    // not searched. The line is left open, as it means nothing without an owner.
    for (const char* number : {"1-555-1234", "999", "0800"})
        EXPECT_THAT(owner(number), testing::FieldsAre("Unknown", noRecord, testing::_));
}

TEST(DialerRules, ACallIsAddedToItsOwnLinesTotalWhichNeverFallsBack) {
    const struct {
        CallTime before;
        int seconds;
        QString duration;
        // The total is the old one plus the call: 00:59:58 and 65 seconds make 01:01:03. It stops
        // at 999:59:59 instead of starting again from zero, and so does the duration of a single
        // call.
        QString total;
    } cases[] = {
        {{0, 59, 58}, 65, "00:01:05", "01:01:03"},
        {{99, 59, 30}, 40, "00:00:40", "100:00:10"},
        {{999, 59, 30}, 40, "00:00:40", "999:59:59"},
        {{0, 0, 0}, 1200 * 3600, "999:59:59", "999:59:59"},
    };
    for (const auto& [before, seconds, duration, total] : cases) {
        _ADDRESSES address{.work = {.total = before}};
        recordCall(address, CallLine::Work, seconds, GuiMakeDateTime(2024, 3, 5, 21, 7, 2));
        EXPECT_EQ(address.work.duration.toString(), duration);
        EXPECT_EQ(address.work.total.toString(), total);
        EXPECT_EQ(address.work.time.toString(), "21:07:02");
        // The call is given as year, month, day, but CallDate holds day, month, year.
        EXPECT_EQ(address.work.date, (CallDate{5, 3, 2024}));
        EXPECT_EQ(address.home, CallStatistics());
    }
}

TEST(DialerRules, ATimedCallShowsTheTimeTheNameAndTheNumberInTurn) {
    Dialer dialer;
    dialer.showNumber("555-12");
    dialer.callPlaced("Ann");
    dialer.startTiming();
    // The seconds must ascend, since the loop below can only move the clock forward. The later
    // rows fit a turn of 15 seconds, with the name at 33 and 48 and the number at 38 and 53. The
    // first turn differs: second 6 still shows the time, while second 21 shows the number.
    for (const auto& [second, shown] : {std::pair{2, "00:00:02"},
                                        {3, "Ann"},
                                        {6, "00:00:06"},
                                        {20, "Ann"},
                                        {21, "555-12"},
                                        {24, "00:00:24"},
                                        {33, "Ann"},
                                        {38, "555-12"},
                                        {48, "Ann"},
                                        {53, "555-12"},
                                        {60, "00:01:00"},
                                        {64, "Ann"},
                                        {3659, "01:00:59"}}) {
        while (dialer.callSeconds() < second)
            dialer.tick();
        // A key typed during the call must not disturb what is shown.
        dialer.Dial_AddAscii('(');
        EXPECT_EQ(dialer.display().text, shown) << second;
        EXPECT_FALSE(dialer.canDial());
    }
}

} // namespace
} // namespace tkrabook
