#pragma once

#include "common/CAoUSestNavesti.h"
#include "common/CAoUSestSloupec.h"
#include "common/CBoVector.h"
#include "common/CZuFormat.h"
#include "payroll/core/CBoFormKontext.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <set>
#include <utility>

// The edit buffer of one column of a user-defined report or of a user-indicator set while
// its sheet is open: the stored flag word split into one field per option, the three texts
// that share the stored content text kept apart, and the choice lists of value groups and
// value types the report type allows. Commit writes the result into the caller's column
// vector, which keeps its columns numbered 1..N.
class CAoUSestSloupecData
{
public:
    using Sloupce = CBoVector<CAoUSestSloupec>;

    // The value that carries a text constant in place of a report value.
    static constexpr qint32 kTextovaKonstanta = 12395;
    // The callers: the user-indicator list (its columns are never stored as report columns).
    static constexpr qint32 kRezimUkazatele = 7;
    // Value type not yet chosen.
    static constexpr quint8 kTypNevybran = 255;

    CAoUSestSloupecData();
    CAoUSestSloupecData(const CAoUSestSloupecData&) = delete;
    CAoUSestSloupecData& operator=(const CAoUSestSloupecData&) = delete;
    virtual ~CAoUSestSloupecData();

    void SetDefaults();
    // A new column appended behind the vector's columns (it refers to itself). The context
    // gives the firm whose user labels are offered and the names of the components.
    void InitNew(Sloupce* vektor, quint8 typSestavy, qint32 dalsiPoradi, qint32 rezim,
                 qint32 parametr, const CBoFormKontext& kontext);
    // The column of the vector with the order number; the order number must be a listed one.
    void InitFromColumn(Sloupce* vektor, quint8 typSestavy, quint8 poradi, qint32 dalsiPoradi,
                        qint32 rezim, qint32 parametr, const CBoFormKontext& kontext);
    // Writes the buffer into the vector once; later calls change nothing. 0.
    int Commit();
    // Fills the group names and the (type, group) pairs the report type offers; a value id
    // other than 0 also chooses its group and type. The user labels are the context firm's.
    void BuildValueLists(qint32 navestiId, quint8 typSestavy, const CBoFormKontext& kontext);
    bool HasTypInSkupina(quint8 typ, quint32 maska) const;

    // Whether a column is being edited (not a new one).
    bool IsEditace() const { return m_puvodniPoradi != 0; }
    bool IsPodminka() const
    {
        return m_neukladatRadek || m_ukladatJen || m_nezobrazovat || m_zobrazitJen;
    }
    // The value needs a wage-component code or a user-label code.
    bool IsUpresneni() const { return CAoUSestNavesti::IsSKodem(m_navestiId); }

    const CAoUSestNavesti& GetNavesti() const { return m_navesti; }
    CZuFormat& GetFormaty() { return m_formaty; }
    const std::map<quint32, QString>& GetSkupiny() const { return m_skupiny; }
    const std::map<qint16, QString>& GetNavestiUziv() const { return m_navestiUziv; }
    const std::set<std::pair<quint8, quint32>>& GetTypySkupin() const { return m_typySkupin; }
    Sloupce* GetVektor() const { return m_pVektor; }

    // Bound by the pages' rules; the C++ types are those of the rules' field type codes.
    qint32 m_bCommit = 0;
    QString m_upresneni;         // component or user-label name, or the text constant
    qint32 m_skupina = 0;        // one group bit, 0 none
    quint8 m_typ = kTypNevybran; // 0 all types
    qint32 m_navestiId = 0;
    quint8 m_format = 0;
    quint16 m_zarovnani = 1;
    quint16 m_kodDetail = 0;
    quint8 m_testovanySloupec = 0;
    bool m_bTypyStale = false;
    bool m_bFormatyStale = false;
    bool m_bHodnotyStale = false;
    qint32 m_dalsiPoradi = 0;
    quint8 m_typSestavy = 0;
    qint32 m_rezim = -1;
    qint32 m_parametr = -1;
    QString m_nadpis;
    quint8 m_poradi = 0;
    quint32 m_sirka = 0;
    qint32 m_trideni = 0;
    qint32 m_skupinaVytvorit = 0;
    qint32 m_stranaSkupiny = 0;
    qint32 m_soucet = 0;
    quint16 m_mesic = 0;
    quint16 m_opravy = 0;
    quint16 m_hodnoty = 0;
    qint32 m_neukladatRadek = 0;
    qint32 m_ukladatJen = 0;
    qint32 m_nezobrazovat = 0;
    qint32 m_zobrazitJen = 0;
    quint8 m_xmlText = 0;
    qint32 m_neukladatSloupec = 0;
    qint32 m_delitMesici = 0;
    QString m_podminka;
    quint32 m_sirkaExp = 0;
    QString m_textPred;
    qint32 m_pevnaDelka = 0;
    quint16 m_zarovnavani = 3;
    qint32 m_uvozovky = 0;
    qint32 m_crlf = 0;
    QString m_atribut;
    QString m_uzel;

private:
    CAoUSestSloupec VytvoritSloupec() const;

    CAoUSestNavesti m_navesti;
    CZuFormat m_formaty;
    std::map<quint32, QString> m_skupiny;
    std::map<qint16, QString> m_navestiUziv;
    std::set<std::pair<quint8, quint32>> m_typySkupin;
    Sloupce* m_pVektor = nullptr;
    // The order number the edited column had when the sheet opened; 0 for a new column.
    quint8 m_puvodniPoradi = 0;
};
