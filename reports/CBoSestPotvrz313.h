#pragma once

#include "db/recordsets/CAoP313Nesch.h"
#include "db/recordsets/CAoP313Pohl.h"
#include "db/recordsets/CAoP313Vedl.h"
#include "db/recordsets/CAoPotvrzHlav.h"
#include "reports/CBoSestPotvrzObdobi.h"

#include <QString>
#include <vector>

// The employment certificate (report kind 76, "Potvrzení o zaměstnání podle § 313 zákoníku
// práce"), two pages per employee and covered relation: the employer, the employee, the
// employment and the incapacity of the last 380 days; then the maintenance and the other
// statutory deductions, other notes, signature and date.
class CBoSestPotvrz313 : public CBoSestPotvrzObdobi
{
public:
    static constexpr int kDruh = 76;
    static constexpr quint16 kKodData = 76;
    static constexpr int kRadkuNeschopnosti = 20;
    static constexpr int kRadkuSrazek = 8;

    CBoSestPotvrz313(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;

    void DrawStrana1(CAoSestStrana& s, const CAoPotvrzHlav& h, const CAoP313Vedl& v,
                     const std::vector<CAoP313Nesch>& nesch);
    void DrawStrana2(CAoSestStrana& s, const CAoPotvrzHlav& h,
                     const std::vector<CAoP313Pohl>& pohl);

    // The qualification line from the education and qualification texts by the options.
    static QString FormatKvalifikace(const CAoP313Vedl& v, bool vzdelani, bool kvalifikace);
    // The ending text by the ending flag and the relation kind.
    static QString FormatUkonceni(const CAoP313Vedl& v);

protected:
    void BuildStrana(CAoSestStrana& strana) override;

    // The employer block; `priloha`: the attachment's, whose lines are limited to the block.
    void drawZamestnavatel(CAoSestStrana& s, bool priloha);
    // The identity number, birth date and birth number are drawn as empty cells without their
    // option, or not at all when `jenSVolbou`.
    void drawOsoba(CAoSestStrana& s, const CAoPotvrzHlav& h, bool jenSVolbou);
    // The incapacity block, `dy` higher than on the certificate's first page.
    void drawNeschopnosti(CAoSestStrana& s, const std::vector<CAoP313Nesch>& nesch, int dy,
                          const QString& hlavickaDo);
    // "Jiná sdělení" with the other notes from `top` (the heading 8 mm above).
    void drawJinaSdeleni(CAoSestStrana& s, int top);

    QString m_jinaSdeleni;

private:
    bool m_neschopnosti = true;
    bool m_vzdelani = true;
    bool m_kvalifikace = true;
    bool m_zdravotni = true;
};

// The attachment to the employment certificate (report kind 79): one page per employee and
// covered relation with the employer, the employee and the incapacity of the last 380 days,
// from the rows of the certificate's source.
class CBoSestPriloh313 : public CBoSestPotvrz313
{
public:
    CBoSestPriloh313(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPriloha(CAoSestStrana& s, const CAoPotvrzHlav& h,
                     const std::vector<CAoP313Nesch>& nesch);

protected:
    void BuildStrana(CAoSestStrana& strana) override;
};
