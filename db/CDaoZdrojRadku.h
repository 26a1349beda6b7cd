#pragma once

#include "db/CDaoHodnota.h"
#include "db/CDaoHodnotaZapisu.h"

#include <QStringList>
#include <QVariant>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

class CDaoRadekSelectu;
class CDaoSqlText;
class CDaoZapisRadku;

// Rows of one kind of value made into rows of another, each value by `prevod`.
template <class Radky, class Hodnota, class Prevod>
void CDaoPrevestRadky(Radky&& z, std::vector<std::vector<Hodnota>>& radky, Prevod prevod)
{
    radky.clear();
    radky.reserve(z.size());
    for (auto& radek : z) {
        std::vector<Hodnota>& hodnoty = radky.emplace_back();
        hodnoty.reserve(radek.size());
        for (auto& hodnota : radek)
            hodnoty.push_back(prevod(hodnota));
    }
}

// Rows a recordset may take instead of running its select: a source that read them before,
// together with others, and knows that the database still holds them as they were read.
class CDaoZdrojRadku
{
public:
    virtual ~CDaoZdrojRadku() = default;

    // The rows `statement` would select, in the order it would give them, with the names of
    // its columns; false when the source does not have them and the statement must run. The
    // source may run the statement itself (to keep its rows); a select it answers without
    // running it, it counts with CDaoODBCDatabase::CountServed.
    virtual bool Radky(const CDaoSqlText& statement, QStringList& sloupce,
                       std::vector<std::vector<QVariant>>& radky) = 0;
    // The same rows with each value by its own type, as a recordset holds them; by default
    // those of Radky, each value as it came.
    virtual bool RadkyHodnot(const CDaoSqlText& statement, QStringList& sloupce,
                             std::vector<std::vector<CDaoHodnota>>& radky)
    {
        std::vector<std::vector<QVariant>> varianty;
        if (!Radky(statement, sloupce, varianty))
            return false;
        CDaoPrevestRadky(varianty, radky, [](QVariant& hodnota) {
            return CDaoHodnota::Variant(std::move(hodnota));
        });
        return true;
    }
    // The same as RadkyHodnot, for a reader that copies the rows or reads them through at once
    // and keeps them nowhere: `pujcene` points at them, either at `radky` or at rows the source
    // keeps and lends, which stay as they are, where they are, while the source lives (a
    // source that keeps a select's rows copied them into `radky` for every answer).
    virtual bool RadkyHodnotPujcene(const CDaoSqlText& statement, QStringList& sloupce,
                                    std::vector<std::vector<CDaoHodnota>>& radky,
                                    const std::vector<std::vector<CDaoHodnota>>*& pujcene)
    {
        pujcene = &radky;
        return RadkyHodnot(statement, sloupce, radky);
    }
    // The same rows handed one at a time to `radek`, each as CDaoODBCDatabase::RunReadRows
    // hands it, from a select of the source's own that it keeps open between the reads (for a
    // walk that reads row by row); false when the source does not serve the statement.
    virtual bool RadkyPoRadcich(const CDaoSqlText& /*statement*/,
                                const std::function<void(const CDaoRadekSelectu&)>& /*radek*/)
    {
        return false;
    }
    // How many rows of the table the employee has (by the employee column `sloupec`, and of the
    // month when `mesic` is not negative), when the source knows it without any select: a read
    // of an employee without rows then needs no recordset at all. -1 when it does not know.
    virtual qsizetype PocetRadkuPracovnika(std::string_view /*tabulka*/,
                                           std::string_view /*sloupec*/, qint32 /*firma*/,
                                           qint32 /*pracovnik*/, qint64 /*mesic*/)
    {
        return -1;
    }
    // Whether a look-up of the firm's row of `tabulka` (in capitals) by `klic` is known to find
    // none: it found none before in the source's life and nobody has written the table since.
    virtual bool IsZnamoChybejici(std::string_view /*tabulka*/, qint32 /*firma*/, qint64 /*klic*/)
    {
        return false;
    }
    // A look-up found no such row: the source may remember it while the table stays unwritten.
    virtual void ZapamatovatChybejici(std::string_view /*tabulka*/, qint32 /*firma*/,
                                      qint64 /*klic*/)
    {
    }
    // The program's own write `prikaz` is about to run with the values `hodnoty` bound (and
    // runs no other statement until ZapisSkoncil): the source may learn from them which rows
    // it changes instead of asking the database of each.
    virtual void ZapisZacina(const CDaoZapisRadku& /*prikaz*/, const CDaoRadekZapisu& /*hodnoty*/)
    {
    }
    virtual void ZapisSkoncil() {}
    // The database the source answers for is closed (and may be destroyed with its data set):
    // the source must not reach it any more.
    virtual void OdpojitDatabazi() {}
};

// The program's own write told to the database's source of rows (where it has one) while it
// runs: ZapisZacina when made, ZapisSkoncil when gone, also when the write throws.
class CDaoOhlasenyZapis
{
public:
    CDaoOhlasenyZapis(CDaoZdrojRadku* zdroj, const CDaoZapisRadku& prikaz,
                      const CDaoRadekZapisu& hodnoty)
        : m_zdroj(zdroj)
    {
        if (m_zdroj)
            m_zdroj->ZapisZacina(prikaz, hodnoty);
    }
    ~CDaoOhlasenyZapis()
    {
        if (m_zdroj)
            m_zdroj->ZapisSkoncil();
    }
    CDaoOhlasenyZapis(const CDaoOhlasenyZapis&) = delete;
    CDaoOhlasenyZapis& operator=(const CDaoOhlasenyZapis&) = delete;

private:
    CDaoZdrojRadku* m_zdroj;
};
