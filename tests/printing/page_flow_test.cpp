/*
 * Places lines on pages of 500 by 200 and checks baseline, page and reported page of each.
 */
#include "printing/core/page_flow.h"
#include "tests/rig/qt_values.h"

#include <gmock/gmock.h>

namespace tkraprnt {
namespace {

using testing::ElementsAre;

constexpr LineMetrics metrics{30, 40};

QString describe(const PageFlow::Place& place) {
    return QString("%1 on %2, says %3").arg(place.baseline.y()).arg(place.page).arg(place.reportedPage);
}

TEST(PageFlow, LinesRunDownToTheMarginAndOnToTheNextPage) {
    // The first baseline is 200 - 30 = 170, and each further one is 40 lower: 130, 90, 50. The
    // next, at 10, is too low and moves to page 2.
    PageFlow flow({500, 200});
    QStringList lines;
    for (int line = 0; line < 5; ++line)
        lines += describe(flow.nextLine(metrics));
    EXPECT_THAT(lines, ElementsAre("170 on 1, says 1", "130 on 1, says 1", "90 on 1, says 2",
                                   "50 on 1, says 2", "170 on 2, says 2"));
}

TEST(PageFlow, APointStartsALineLowerAndTheFirstLineOfANewPageIsWhollyOnIt) {
    PageFlow flow({500, 200});
    QPoint point(7, 200);
    EXPECT_EQ(flow.linesLeft(point, metrics), 3);
    QStringList lines;
    for (int line = 0; line < 4; ++line)
        lines += describe(flow.lineAt(point, metrics));
    EXPECT_THAT(lines,
                ElementsAre("160 on 1, says 1", "120 on 1, says 2", "80 on 1, says 2", "170 on 2, says 2"));
    // Goes on below the last line placed at a point, 170 - 40 = 130, and keeps its x.
    EXPECT_EQ(flow.nextLine(metrics).baseline, QPoint(7, 130));
}

} // namespace
} // namespace tkraprnt
