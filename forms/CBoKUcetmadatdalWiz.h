#pragma once

#include "forms/CAoKontrolaData.h"

#include <QString>
#include <QtGlobal>

class CAoUcet;

// One account of the firm's chart of accounts (UCETNI_OSNOVA): its designation, name and
// budget classification, the data its accounting output carries, and how its designation is
// extended by data of the social security office (mode 1), the health insurer (mode 2) or a
// deduction's payee by payment route (mode 3: cash, address, bank account). A new account is
// inserted and added to the catalogue's list of its side; a stored one is updated in both.
class CBoKUcetmadatdalWiz : public CAoKontrolaData
{
public:
    // The extension items of a row: 0 none, 1 the row's own text, 2 note, 3 accounting code,
    // 4 variable, 5 constant, 6 specific symbol, 7 personal number.
    static constexpr quint8 kPolozkaText = 1;

    // Messages of the validation, each also the id of its text.
    static constexpr int kChybaNazev = 15549;
    static constexpr int kChybaSynteticka = 15319;
    static constexpr int kChybaAnalyticka = 15318;

    // One extension pair: the item and, while the item is 1, its text.
    struct Rozsireni
    {
        quint8 polozka = 0;
        QString text;
    };
    // The synthetic and the analytic pair of a mode or a mode-3 row.
    struct Radek
    {
        Rozsireni synteticka;
        Rozsireni analyticka;
    };

    CBoKUcetmadatdalWiz(void*, qint32 id, const CAoParamDDX& param);

    // A new account of the side (1 debit, 2 credit).
    void InitNew(quint8 druh);
    // A stored account; `ucet` null when the catalogue does not hold it (saving then inserts).
    void InitFromUcet(quint8 druh, qint32 id, const CAoUcet* ucet);

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    int OnPolozkovyChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnRozsireniChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPolozkaChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // The stored words as the save builds them.
    quint16 GetInfoW() const;
    quint16 GetInfoR() const { return quint16(m_rozsireni & 0x3) | GetInfoRPriznaky(); }
    // Rule byte of row 1 to 3: ("Neúčtovat" x 8 + synthetic item) x 16 + analytic item.
    quint8 GetPravidlo(int radek) const;
    QString GetUcetText() const;

    const CAoUcet* m_ucet = nullptr;
    qint32 m_id = 0;
    quint8 m_druh = 0;
    QString m_nazev;
    QString m_skupina;
    QString m_synteticka;
    QString m_analyticka;
    QString m_kapitola;
    QString m_paragraf;
    QString m_polozka;
    QString m_podpolozka;
    // Flags of `ucet_infow`.
    qint32 m_nakladovy = 0;   // 0x0001
    qint32 m_polozkovy = 0;   // 0x0002
    qint32 m_stredisko = 0;   // 0x0004
    qint32 m_cinnost = 0;     // 0x0008
    qint32 m_zakazka = 0;     // 0x0010
    qint32 m_osobniCislo = 0; // 0x0020
    qint32 m_jmeno = 0;       // 0x0040
    qint32 m_rozpocet = 0;    // 0x0080
    qint32 m_zdroj = 0;       // 0x0100
    // Flags of `ucet_infor` above the mode.
    qint32 m_klasifikace = 0; // 0x0010
    qint32 m_zaznam = 0;      // 0x0020
    qint32 m_kompetent = 0;   // 0x0040
    qint32 m_divize = 0;      // 0x0080
    qint32 m_rozsireni = 0;   // the mode, 0 to 3
    Radek m_ssz;              // mode 1
    Radek m_zp;               // mode 2
    Radek m_srazka[3];        // mode 3: cash, address, bank account
    qint32 m_neuctovat[3] = {};
    qint32 m_vydajovy = 0; // the expenditure account of the same side

private:
    quint16 GetInfoRPriznaky() const;
    void VyprazdnitTexty();
};
