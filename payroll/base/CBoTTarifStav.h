#pragma once

#include "common/CAoObdobi.h"
#include "db/CDaoTarifStav.h"
#include "payroll/base/CAoTTarifStav.h"
#include "payroll/base/CAoTTarifText.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <vector>

class CBoObdobiVUziti;
class CItemSink;

// The firm's salary tariff tables as the period state keeps them: the tables valid in the
// current period, those valid from the next month on (used for every later period), and for
// the months between the oldest period held and the current one the sets that were valid then,
// indexed by month, table type and increase level. The table data mapper fills it through the
// data layer's interface of the tariff state.
class CBoTTarifStav : public CDaoTarifStav
{
public:
    CBoTTarifStav() = default;
    CBoTTarifStav(const CBoTTarifStav&) = delete;
    CBoTTarifStav& operator=(const CBoTTarifStav&) = delete;
    ~CBoTTarifStav() override = default;

    // The period in use, for GetStav; without it the current period counts.
    void SetObdobiVUziti(const CBoObdobiVUziti* obdobi) { m_pObdobi = obdobi; }

    // ---- filling ----
    // Empties the texts, the sets, the history index and the history sets; the two periods
    // stay.
    void Reset();
    void SetObdobi(const CAoObdobi& aktualni, const CAoObdobi& nejstarsi) override;
    const CAoObdobi& GetAktualniObdobi() const { return m_aktualni; }
    const CAoObdobi& GetNejstarsiObdobi() const { return m_nejstarsi; }
    // Texts of a table; a table that has texts keeps them.
    void AddText(qint16 tridaId, const QString& nazev, const QString& stupen) override;
    void SetCurrent(const CDaoTarifRadek& radek);
    void SetNext(const CDaoTarifRadek& radek);
    // A new history set, used by every month from `od` to `do_` for the type and level; its
    // number from 1.
    int AddHistory(quint8 typ, quint8 uroven, const CAoObdobi& od, const CAoObdobi& do_);
    // Puts a table in history set `n` (a number AddHistory gave).
    void SetHistory(int n, const CDaoTarifRadek& radek);
    // No table of the type and level is valid in the months from `od` to `do_`.
    void MarkNoTariff(quint8 typ, quint8 uroven, const CAoObdobi& od, const CAoObdobi& do_);
    // Takes back such marks (other entries of those months stay).
    void UnmarkNoTariff(quint8 typ, quint8 uroven, const CAoObdobi& od, const CAoObdobi& do_);

    // ---- reading ----
    // The set of a period for a table type and level; null before the oldest period held and
    // for a month in which no such table was valid.
    const CAoTTarifStav* GetStavObdobi(const CAoObdobi& obdobi, quint8 typ, quint8 uroven) const;
    // As GetStavObdobi; a history set counts only when it holds the table of the level.
    const CAoTTarifStav* GetStavTabulky(const CAoObdobi& obdobi, qint16 tridaId,
                                        quint8 uroven) const;
    // GetStavObdobi of the period in use.
    const CAoTTarifStav* GetStav(quint8 typ, quint8 uroven) const;
    const CAoTTarifInfo* GetInfoPresne(const CAoObdobi& obdobi, qint16 tridaId,
                                       quint8 uroven) const;
    // The exact table, else that of level 0.
    const CAoTTarifInfo* GetInfo(const CAoObdobi& obdobi, qint16 tridaId, quint8 uroven) const;
    bool HasZvyseni(const CAoObdobi& obdobi, quint8 typ, quint8 uroven) const;
    // Amounts in whole crowns; a level without its own table is derived from level 0.
    qint32 GetTarif(const CAoObdobi& obdobi, qint16 tridaId, quint8 uroven, int stupen) const;
    qint32 GetMinimMes(const CAoObdobi& obdobi, qint16 tridaId, quint8 uroven) const;
    qint32 GetMinimHod(const CAoObdobi& obdobi, qint16 tridaId, quint8 uroven) const;
    qint32 GetNejvyssi(const CAoObdobi& obdobi, qint16 tridaId, quint8 uroven) const;
    qint32 GetZvyseni(const CAoObdobi& obdobi, qint16 tridaId, quint8 uroven) const;
    int GetStupenProPraxi(const CAoObdobi& obdobi, qint16 tridaId, quint8 uroven, qint8 roky) const;

    bool HasText(qint16 tridaId) const;
    const CAoTTarifText* GetText(qint16 tridaId) const;
    // The texts of the table, else of the same table number with type 0, 1, ... 6.
    const CAoTTarifText* GetTextLibovolnyTyp(qint16 tridaId) const;
    // The number of the first table of the type with exactly this name; 0 when none.
    quint8 FindCisloTabulky(const QString& nazev, quint8 typ) const;
    // "<nezad.>" first (with `prvni`), then the name of every table of the type, item data
    // the identifier.
    void FillTabulkyCombo(CItemSink* combo, quint8 typ, bool prvni) const;
    // The grades of the table with an amount in the period, item data the grade; nothing for
    // a table without texts.
    void FillStupneCombo(CItemSink* combo, const CAoObdobi& obdobi, qint16 tridaId, quint8 uroven,
                         bool sNavestim) const;
    // "label: 05" or "05"; empty for a table without texts.
    QString GetStupenText(qint16 tridaId, int stupen, bool sNavestim) const;

    // ---- the data layer's interface ----
    bool HasTrida(qint16 tridaId) const override { return HasText(tridaId); }
    void AddAktualni(const CDaoTarifRadek& radek) override { SetCurrent(radek); }
    void AddNasledujici(const CDaoTarifRadek& radek) override { SetNext(radek); }
    int AddHistorie(quint8 typ, quint8 uroven, const CAoObdobi& od, const CAoObdobi& do_) override
    {
        return AddHistory(typ, uroven, od, do_);
    }
    void AddDoHistorie(int tabulka, const CDaoTarifRadek& radek) override
    {
        SetHistory(tabulka, radek);
    }
    void ClearMesice(quint8 typ, quint8 uroven, const CAoObdobi& od, const CAoObdobi& do_) override
    {
        MarkNoTariff(typ, uroven, od, do_);
    }

private:
    static quint32 klicHistorie(const CAoObdobi& obdobi, quint8 typ, quint8 uroven);
    // The set of a period; with `jenSTabulkou` a history set only when it holds the table.
    const CAoTTarifStav* stav(const CAoObdobi& obdobi, quint8 typ, quint8 uroven, qint16 tridaId,
                              bool jenSTabulkou) const;
    template <class Akce>
    void proMesice(const CAoObdobi& od, const CAoObdobi& do_, Akce&& akce) const;

    CAoObdobi m_aktualni;
    CAoObdobi m_nejstarsi;
    std::map<qint16, CAoTTarifText> m_texty;
    CAoTTarifStav m_current;
    CAoTTarifStav m_next;
    std::map<quint32, quint32> m_historieIndex;
    std::vector<CAoTTarifStav> m_historie;
    const CBoObdobiVUziti* m_pObdobi = nullptr;
};
