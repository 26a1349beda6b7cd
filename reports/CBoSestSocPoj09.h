#pragma once

#include "common/CAoSestParam.h"
#include "reports/CBoSestava.h"
#include "reports/stores/CAoPrehlSocpRadek.h"

#include <QPoint>
#include <QString>
#include <map>
#include <utility>
#include <vector>

class CAoSestStrana;
class CDBSestavy;
struct CAoTiskInfo;

// The 2009 lists of the insured relations of each social security office (report kind 82):
// per office the four insurance categories, 45 relations a page, with each category's totals on
// its last page. A relation whose sickness and pension-only flags are both set or both clear
// belongs to no category and is not listed.
class CBoSestSocPoj09 : public CBoSestava
{
public:
    static constexpr int kRadkuNaStranu = 45;

    CBoSestSocPoj09(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;
    QString GetPageTitle(const CAoTiskInfo* info) const override;

    void FillStrana(CAoSestStrana& strana);

    const std::vector<qint32>& GetSpravy() const { return m_spravy; }

private:
    struct Filtr
    {
        bool ucast;
        bool nemocenske;
        bool duchodove;
    };
    static Filtr FiltrKategorie(int kategorie);
    // The pages of one category of the office.
    void AddStranyKategorie(qint32 sprava, int kategorie);
    void DrawPrehled09(CAoSestStrana& strana, QPoint o);

    // The rows of an office's category, read once per printing of the report: each page takes
    // its slice of them.
    const std::vector<CAoPrehlSocpRadek>& radkyKategorie(qint32 sprava, int kategorie);

    CDBSestavy* m_sestavy;
    std::vector<qint32> m_spravy;
    std::map<std::pair<qint32, int>, std::vector<CAoPrehlSocpRadek>> m_radky;
    // The head of each office's pages: its district code, name and seat.
    struct Urad
    {
        QString kod;
        QString nazev;
        QString sidlo;
    };
    std::map<qint32, Urad> m_urady;
};
