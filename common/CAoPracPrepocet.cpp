/*
 * Runs recalculation requests against a payroll engine passed in by the caller. The requests check
 * for an open employee first and return 0 without one, or 1 after handing the work to the engine.
 */
#include "common/CAoPracPrepocet.h"

#include "common/CAoObdobiInline.h"
#include "common/Language.h"
#include "platform/PrintfFormat.h"

namespace {

constexpr int kPrepocetFirmyText = 9695;

} // namespace

// A request applied to an employee not open changes nothing.
qint32 CAoPracPrepocet::Execute(CAoPrepocetStroj& stroj)
{
    if (!stroj.IsOtevren())
        return 0;
    stroj.ComputeMzda();
    return 1;
}

qint32 CAoPracPrMinVse::Execute(CAoPrepocetStroj& stroj)
{
    if (!stroj.IsOtevren())
        return 0;
    stroj.PrepocetVse();
    return 1;
}

qint32 CAoPracPrepObdobi::Execute(CAoPrepocetStroj& stroj)
{
    if (!stroj.IsOtevren())
        return 0;
    stroj.PrepocetOdObdobi(m_obdobi, m_aktualni);
    return 1;
}

qint32 CAoPracMMinPrep::Execute(CAoPrepocetStroj& stroj)
{
    if (!stroj.IsOtevren())
        return 0;
    // The selected period is remembered because the loop below moves the engine through past
    // months.
    const CAoObdobi puvodni = stroj.GetObdobi();
    const CAoObdobi aktualni = stroj.GetObdobiMesice();
    CAoObdobi mesic = m_obdobi;
    // Leading months that are not available are skipped; after the first available one the loop
    // below tests no further.
    while (mesic.IsBefore(aktualni) && !stroj.IsObdobiDostupne(mesic))
        mesic.Next();
    while (mesic.IsBefore(aktualni)) {
        stroj.SelectMinuleObdobi(mesic);
        stroj.ComputeMzda();
        mesic.Next();
    }
    // The current month is computed last, after the past ones: a start in January with April
    // current runs January, February, March, then April.
    stroj.ResetObdobi();
    stroj.ComputeMzda();
    stroj.SetObdobi(puvodni);
    return 1;
}

QString CAoPracPrepocet::GetText(const QString&) const
{
    return {};
}

QString CAoPracPrepObdobi::GetText(const QString& nazevFirmy) const
{
    QString format;
    LoadStringJazyk(format, kPrepocetFirmyText, 1);
    return platform::formatPrintf(format, {nazevFirmy, m_obdobi.FormatNazevMesice(1, 1, nullptr)});
}

qint32 CAoSlozPrepocet::Execute(quint16)
{
    return 0;
}
