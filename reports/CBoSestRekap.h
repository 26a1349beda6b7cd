#pragma once

#include "reports/CBoSestava.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

class CDBSestavy;

// The printed payroll recapitulation (list codes 5 to 8, 29, 30 and 50 to 63): the stored
// table, one run of pages per block of columns, each page repeating the block's header lines
// and the column names; a row's caption from its code and its values formatted by their kind.
// On request a last run of pages shows only the total column.
class CBoSestRekap : public CBoSestava
{
public:
    CBoSestRekap(int druh, CDBSestavy* sestavy, const CAoSestParam& param);

    bool IsPortrait(const CAoTiskInfo* info) const override;
    QString GetPageTitle(const CAoTiskInfo* info) const override;
    int PreparePages(int firstPage) override;
    void DrawPage(CAoTiskInfo& info) override;
    int BuildPages() override { return m_stran; }

    // The pages of one block, or of the total column with `souhrn`, into the page list.
    void BuildSkupina(quint8 skupina, bool souhrn);
    // The caption of a header line of a list code; 0 for none.
    static int GetHlavickaTextId(quint16 kodLst, int radek, const std::vector<quint16>& urovne);
    // A row text reduced to its last value (with the caption of a currency row).
    static QString ZkratNaSouhrn(qint32 kod, const QString& text);

    int GetRadkuStrany() const { return m_radkuStrany; }
    int GetStranSkupiny() const { return m_stranSkupiny; }
    int GetSkupin() const { return m_skupin; }

private:
    void printTexty(CAoSestStrana& strana, int y, const QString& text, int sirka) const;
    void printCastky(CAoSestStrana& strana, int y, const QString& text, int sirka) const;
    void printHodnoty(CAoSestStrana& strana, int y, const QString& text, int sirka,
                      int format) const;

    CDBSestavy* m_sestavy = nullptr;
    std::array<QString, 5> m_hlavicky;
    std::vector<quint16> m_urovne;
    bool m_naVysku = true;
    int m_radkuStrany = 65;
    int m_sloupcu = 6;
    int m_sirka = 1830;
    int m_radku = 0;
    int m_skupin = 0;
    int m_stranSkupiny = 0;
    int m_stran = 0;
    int m_postavena = 255;
    bool m_souhrn = false;
};
