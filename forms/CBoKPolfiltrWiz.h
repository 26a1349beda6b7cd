#pragma once

#include "forms/CAoKontrolaData.h"
#include "forms/KontrolaTypy.h"

#include <QString>
#include <QtGlobal>

class CAoFiltrPolozka;
class CAoMapTypVecFiltr;

// The controller of one item filter of a user label or a user-defined report: wage items by
// category and kind, one item or an interval of codes (filter type 1), by their credits to
// social insurance, health insurance and tax (type 2), or as another user label selects them
// (type 3); the type plus 100 negates the item. It changes the filter set of the list that
// opened it, in memory; the list stores the set when it is left.
class CBoKPolfiltrWiz : public CAoKontrolaData
{
public:
    // ---- controls ----
    static constexpr int kIdVyberKategorie = 2066;
    static constexpr int kIdKategorie = 2061;
    static constexpr int kIdDruh = 2063;
    static constexpr int kIdVyberPolozky = 2067;
    static constexpr int kIdKategoriePolozky = 2062;
    static constexpr int kIdPolozka = 2069;
    static constexpr int kIdNazevPolozky = 2054;
    static constexpr int kIdVyberIntervalu = 2068;
    static constexpr int kIdKodOd = 2055;
    static constexpr int kIdNazevOd = 2058;
    static constexpr int kIdKodDo = 2056;
    static constexpr int kIdNazevDo = 2057;
    static constexpr int kIdSoc = 2064;
    static constexpr int kIdSocAno = 2070;
    static constexpr int kIdSocNe = 2071;
    static constexpr int kIdZdr = 2074;
    static constexpr int kIdZdrAno = 2072;
    static constexpr int kIdZdrNe = 2073;
    static constexpr int kIdDan = 2065;
    static constexpr int kIdDanNe = 2075; // to 2079
    static constexpr int kIdSazba = 2059;
    static constexpr int kIdSazbaSuper = 2060;
    static constexpr int kIdNavesti = 2124;
    static constexpr int kIdNegace = 2123;
    static constexpr int kIdSeznam = 2122;

    // ---- messages ----
    static constexpr int kChybaBezVarianty = 16003;
    static constexpr int kChybaBezKategorie = 16004;
    static constexpr int kChybaKategorie = 16005;
    static constexpr int kChybaDruh = 16007;
    static constexpr int kChybaPolozka = 16008;
    static constexpr int kChybaInterval = 16009;
    static constexpr int kChybaPoradiIntervalu = 16010;
    static constexpr int kChybaBezNavesti = 16026;
    static constexpr int kChybaCyklus = 16027;
    // An item's order number is one byte: a type holding 255 items takes no further one.
    static constexpr int kChybaPolozekTypu = 48392;

    // The kind "<nezadáno>": any kind of the category.
    static constexpr quint8 kDruhLibovolny = 100;
    static constexpr quint8 kDruhZadny = 255;

    CBoKPolfiltrWiz(void*, qint32 id, const CAoParamDDX& param);

    // A new item of the type for the owner (kind 1 a label, 0 a report), into the set.
    void SetNova(qint32 vlastnik, quint16 kod, quint8 typFiltru, CAoMapTypVecFiltr* filtry);
    // An item of the set's current vectors.
    void SetPolozka(CAoFiltrPolozka* polozka, CAoMapTypVecFiltr* filtry);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // The callbacks of the controls: the value stored, what follows from it set; 0 (no
    // message).
    int OnKategorie(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnSoc(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnZdr(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnDan(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnKodOd(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnKodDo(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // The picked wage item (the "Položka" menu): its code and name.
    void SetPolozkaKod(quint16 kod);

    bool IsNova() const { return m_polozka == nullptr; }
    bool IsVyberKodu() const { return m_typFiltru == 1 || m_typFiltru == 101; }
    bool IsVyberZapoctu() const { return m_typFiltru == 2 || m_typFiltru == 102; }
    bool IsVyberNavesti() const { return m_typFiltru == 3 || m_typFiltru == 103; }

    CAoMapTypVecFiltr* m_filtry = nullptr;
    quint16 m_kod = 0;
    quint8 m_typFiltru = 0;
    qint32 m_typVyberu = 0;
    quint8 m_kategorie = 0;
    quint8 m_druh = kDruhLibovolny;
    QString m_nazevPolozky;
    QString m_nazevOd;
    QString m_nazevDo;
    quint8 m_kategoriePolozky = 0;
    quint16 m_kodPolozky = 0;
    quint16 m_kodOd = 0;
    quint16 m_kodDo = 0;
    qint32 m_soc = 0;
    qint32 m_socVolba = 0;
    qint32 m_zdr = 0;
    qint32 m_zdrVolba = 0;
    qint32 m_dan = 0;
    qint32 m_danVolba = 0;
    double m_sazba = 0;
    qint32 m_vlastnik = 0;
    qint32 m_negace = 0;
    // The rate as the form shows it beside the two special tax choices.
    double m_sazbaSuper = 0;

private:
    // The item's own values by its filter type; 0 when they select something.
    int ValidatePolozka() const;
    // Whether the referred label reaches the owner (or itself) through its references.
    bool jeCyklus(quint16 navesti) const;
    // The component's name in the context's catalogue; empty for no such component.
    QString nazevSlozky(quint16 kod) const;

    CAoFiltrPolozka* m_polozka = nullptr;
};
