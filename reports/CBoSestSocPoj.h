#pragma once

#include "common/CAoSestParam.h"
#include "platform/COleDateTime.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <QtGlobal>
#include <vector>

class CAoBankSpojeni;
class CAoSestStrana;
class CDBSestavy;
struct CAoTiskInfo;

// The older monthly premium overviews for the social security offices, from the rows of the
// social-insurance overview of the months up to 2008: kind 1 the small organisation's overview
// of assessment bases and premium (edition II/97 before 2008, I/2008 from 2008), per office the
// pages of the employees taking part in sickness insurance and then the pages of the others;
// kind 2 the overview of the premiums and the benefits paid, one page per office.
class CBoSestSocPoj : public CBoSestava
{
public:
    static constexpr int kDruhPrehled = 1;
    static constexpr int kDruhDavky = 2;
    // Page kinds of the small organisation's overview: an overview page followed by another
    // of the office, its last one (with the totals), a list page followed by another, the last.
    static constexpr int kStranaPrehledPosledni = 10;
    static constexpr int kStranaPrehled = 11;
    static constexpr int kStranaSeznamPosledni = 12;
    static constexpr int kStranaSeznam = 13;
    static constexpr int kRadkuSeznam = 59;

    CBoSestSocPoj(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

    // Rebuilds the page's elements from the work table and the master data: the fixed form,
    // then the values of the page's office.
    void FillStrana(CAoSestStrana& strana);

    // Rows on an overview page: 30 from 2008, 32 before.
    int GetRadkuPrehled() const;
    bool IsVydani2008() const;
    // The employer's premium on the total base at the rate (per ten thousand): up to whole
    // hundredths, then up to whole crowns, both away from zero.
    static qint64 PojistneOrganizace(qint64 zaklad, qint32 sazba);
    // The employer's rate of the year of the report's last month.
    qint32 GetSazba() const;

    const std::vector<qint32>& GetSpravy() const { return m_spravy; }
    const QString& GetDenPlatby() const { return m_denPlatby; }
    bool IsVsechnySpravy() const { return m_vsechnySpravy; }
    int GetRezimVyplaty() const { return m_rezimVyplaty; }

private:
    int BuildStranyPrehled();
    int BuildStranyDavky();
    void DrawFormular97(CAoSestStrana& s) const;
    void DrawSeznam97(CAoSestStrana& s) const;
    void DrawFormular2008(CAoSestStrana& s) const;
    void DrawSeznam2008(CAoSestStrana& s) const;
    void DrawFormularDavky(CAoSestStrana& s) const;
    void DrawHodnotyPrehled(CAoSestStrana& s);
    void DrawHodnotyDavky(CAoSestStrana& s);
    struct Radek;
    void DrawRadek97(CAoSestStrana& s, int y, const Radek& r) const;
    void DrawRadek2008(CAoSestStrana& s, int horni, const Radek& r, bool seznam) const;
    QString textPlatby(qint32 sprava) const;
    qint32 pracovnikFiltr() const;

    CDBSestavy* m_sestavy;
    QString m_denPlatby;
    bool m_vsechnySpravy = false;
    int m_rezimVyplaty = 0;
    const CAoBankSpojeni* m_spojeni = nullptr;
    // When the report was made: the sending date of the benefits form.
    COleDateTime m_vytvoreno;
    std::vector<qint32> m_spravy;
};
