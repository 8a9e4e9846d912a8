/*
 * Pins down the bytes of one address record: texts of fixed width padded with blanks, then the
 * section name, two sets of call statistics and the valid flag. The record's number is not among
 * them.
 */
#include "addressbook/core/address_record.h"
#include "tests/rig/qt_values.h"

#include <gmock/gmock.h>

namespace tkrabook {
namespace {

TEST(AddressRecord, EveryFieldLiesAtItsOffset) {
    const _ADDRESSES address{noRecord,
                             1,
                             "Müller",
                             "Ann",
                             "Dr",
                             "Acme",
                             "home",
                             "fax",
                             "work",
                             "12",
                             "a@b.c",
                             "A00",
                             {{5, 3, 1996}, {9, 5, 7}, {0, 1, 2}, {120, 59, 58}},
                             {}};
    const QByteArray bytes = encodeRecord(address);

    // Nine text fields take 315 bytes; with 3 for the section, twice 29 for the statistics and 1
    // for the flag, a record has 377.
    QByteArray expected(315, ' ');
    const std::pair<int, QByteArray> texts[] = {{0, "M\x81ller"}, {35, "Ann"},   {70, "Dr"},
                                                {80, "Acme"},     {180, "home"}, {205, "fax"},
                                                {230, "work"},    {255, "12"},   {265, "a@b.c"}};
    for (const auto& [offset, text] : texts)
        expected.replace(offset, text.size(), text);
    expected += "A00"
                "5 3 19969  5 7 0  1 2 1205958"
                "1 1 19950  0 0 0  0 0 0  0 0 "
                "1";
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(decodeRecord(bytes), address);
}

TEST(AddressRecord, WhatDoesNotFitNeverSpillsIntoTheNextField) {
    _ADDRESSES address{
        .lastName = QString(40, 'x'), .firstName = QString(20, u'山'), .title = "Professor Dr"};
    address.home = {{100, -10, 10000}, {}, {}, {1000, 0, 0}};

    const _ADDRESSES read = decodeRecord(encodeRecord(address));
    // A name has 35 bytes. 山 takes three in UTF-8, so eleven make 33 and a twelfth is left out
    // whole rather than cut.
    EXPECT_EQ(read.lastName, QString(35, 'x'));
    EXPECT_EQ(read.firstName, QString(11, u'山'));
    EXPECT_EQ(read.title, "Professor");
    // Day and month have two places, the year four and hours three, so 100 becomes 99, -10 becomes
    // -9 and 1000 hours become 999.
    EXPECT_EQ(read.home, (CallStatistics{{99, -9, 9999}, {}, {}, {999, 0, 0}}));
}

TEST(AddressRecord, OddBytesAreReadLeniently) {
    QByteArray bytes(recordSize, ' ');
    bytes.replace(0, 10, QByteArray("  Lee\0junk", 10));
    // Split by width into " 7", "+3", "19x5" and "-12"; a number ends at the first character that
    // cannot belong to it, so the year is 19.
    bytes.replace(318, 11, " 7+319x5-12");

    const _ADDRESSES read = decodeRecord(bytes);
    EXPECT_EQ(read.lastName, "Lee");
    EXPECT_EQ(read.home, (CallStatistics{{7, 3, 19}, {-12, 0, 0}}));
    EXPECT_EQ(read.valid, 0);
    EXPECT_EQ(decodeRecord("Lee").lastName, "Lee");
    EXPECT_EQ(decodeRecord({}).valid, 0);
}

} // namespace
} // namespace tkrabook
