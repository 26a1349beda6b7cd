#pragma once

#include "db/recordsets/CAoPraxeRadek.h"
#include "reports/CBoSestava.h"

#include <QString>
#include <map>

class CBoSestavyTovarna;
class CDBSestavy;
struct CAoTiskInfo;

// The printed record of counted practice (report kind 49): a portrait page per employee and
// relation with a line per period of earlier practice (its length and the counted part in
// days, years and days), the reduction for education, the totals and the counted days by kind
// of practice, under the relation's header. A page is built from the rows when it is drawn.
class CBoSestPraxe : public CBoSestava
{
public:
    CBoSestPraxe(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    int BuildPages() override;
    void DrawPage(CAoTiskInfo& info) override;

private:
    void kresliZahlavi(CAoSestStrana& s) const;
    void buildPomer(CAoSestStrana& s);
    void kresliRadek(CAoSestStrana& s, int y, const CAoPraxeRadek& r, qint32 dny) const;
    void kresliCelkem(CAoSestStrana& s, int& y, qint32 dny, qint32 zapocteno) const;
    void kresliRekapitulaci(CAoSestStrana& s, int y, const std::map<qint16, qint32>& druhy) const;
    void kresliHlavicku(CAoSestStrana& s, const CAoPraxeRadek& r, qint32 zapocteno) const;
    // The kind's code-list text up to its first "-"; empty without one.
    QString textDruhu(qint16 kod) const;

    CDBSestavy* m_sestavy = nullptr;
};

// Registers the printed record of counted practice with the report factory.
void RegisterSestavyPraxe(CBoSestavyTovarna& tovarna, CDBSestavy* sestavy);
