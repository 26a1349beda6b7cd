/*
 * Decides from fixed lists of codes whether a report can go out as text, XML or a spreadsheet.
 * Each format has its own check, and the checks keep no state, so they can be called in any order.
 */
#include "reports/ExportPodpora.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool exportPodporaMezi(quint16 kod, std::initializer_list<quint16> kody)
{
    return std::find(kody.begin(), kody.end(), kod) != kody.end();
}

bool exportPodporaPohled(int viewId, std::initializer_list<int> pohledy)
{
    return std::find(pohledy.begin(), pohledy.end(), viewId) != pohledy.end();
}

} // namespace

bool IsTextExportSestavy(quint16 kodLst, quint8 typLst, int viewId)
{
    if ((kodLst >= 4 && kodLst <= 10) || (kodLst >= 28 && kodLst <= 30) ||
        (kodLst >= 50 && kodLst <= 63) || exportPodporaMezi(kodLst, {12, 15, 38, 39, 45, 46, 75}))
        return true;
    if (typLst == 4 || typLst == 5 || typLst == 8)
        return true;
    return viewId != 0 && exportPodporaPohled(viewId, {44148, 44149, 44152, 44179, 44474});
}

bool IsXmlExportSestavy(quint16 kodLst, quint8 typLst, int viewId)
{
    // With a view the list type is not looked at, and the id list is wider by 80, 84, 92 and 93:
    // id 80 passes with view 1, but not with view 0 and list type 1.
    if (viewId != 0)
        return exportPodporaPohled(viewId, {44148, 44152, 44179}) ||
               exportPodporaMezi(
                   kodLst, {4, 12, 28, 38, 39, 40, 43, 44, 45, 46, 65, 70, 80, 81, 84, 90, 92, 93});
    return typLst == 4 || typLst == 5 ||
           exportPodporaMezi(kodLst, {4, 12, 28, 38, 39, 40, 43, 44, 45, 46, 65, 70, 81, 90});
}

bool IsXlsExportSestavy(quint16 kodLst, quint8 typLst, quint8 tridit, int viewId)
{
    if ((kodLst >= 5 && kodLst <= 9) || (kodLst >= 50 && kodLst <= 63) ||
        exportPodporaMezi(kodLst, {11, 29, 30, 75, 99}))
        return true;
    // The ids above pass whatever the sort flag is; from here on it must be 8, and the list type
    // counts only without a view.
    if (viewId != 0)
        return tridit == 8 && exportPodporaPohled(viewId, {44148, 44179});
    return typLst == 4 && tridit == 8;
}
