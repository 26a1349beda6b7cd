#pragma once

#include "forms/CAoKSrazkaAData.h"
#include "forms/CBoKAdrBankSWiz.h"
#include "forms/CBoKSlozPopisZaklad.h"

#include <QString>
#include <QtGlobal>

class CAoObdobi;

// The controller of the page "Výchozí": the values a new monthly item of the component starts
// with, and the default payee of advances and deductions. A definition stores the values in
// two words, the units word (default_pocjed) and the rate word (default_sazba); the layout of
// the component's calculation method decides which value field goes into which word, whole or
// as a 16-bit half, and the controller keeps fields and words in step both ways.
class CBoKSlozPopis6Wiz : public CBoKSlozPopisZaklad
{
public:
    static constexpr int kIdPrijemceText = 2272;
    static constexpr int kIdBankaText = 2273;
    static constexpr int kIdVyber = 2274;
    static constexpr int kIdNezadano = 2275;
    static constexpr int kIdCtvrtleti = 2316;
    static constexpr int kIdHodiny = 2317;
    static constexpr int kIdNormohodiny = 2318;
    static constexpr int kIdMesicniSazba = 2319;
    static constexpr int kIdSazbaJednotky = 2320;
    static constexpr int kIdProcenta = 2321;
    static constexpr int kIdJednotky = 2322;
    static constexpr int kIdSmeny = 2323;
    static constexpr int kIdMesicniSazbaLK = 2324;
    static constexpr int kIdPevnaCastkaLK = 2325;
    static constexpr int kIdCisloDokladu = 2326;

    // Roles of a value field in a method's layout.
    static constexpr quint32 kRoleJednotky = 1;
    static constexpr quint32 kRoleSazba = 2;
    static constexpr quint32 kRoleJednotkyDolni = 8;
    static constexpr quint32 kRoleJednotkyHorni = 16;
    static constexpr quint32 kRoleZobrazena = 32;
    static constexpr quint32 kRoleSazbaDolni = 128;
    static constexpr quint32 kRoleSazbaHorni = 256;

    CBoKSlozPopis6Wiz(CAoSlozPopisData* data, qint32 id, const CAoParamDDX& param);

    void InitNew(const CAoObdobi& obdobi, quint8 trida, quint8 podskupina);
    void InitFromPopis(const CAoObdobi& obdobi, quint16 kod, const CAoPopisSlozka& definice);

    void SetDefaults() override;

    // Stores a word value into the word (or half word) the role of the mask in the layout of
    // the code's method names; returns the role (other roles store nothing).
    quint32 SetHodnotaPole(quint16 kod, quint32 maska, qint32 hodnota);
    // Whether the layout of the code's method uses the field, so that the page offers it.
    bool IsPoleAktivni(quint16 kod, quint32 maska) const;
    // The value fields from the two words by the layout of the method.
    void RozdelVychozi(quint8 vypocet, qint32 slovoJednotky, qint32 slovoSazba);
    // Sets the field of the mask from a word value; a mask of no field changes nothing.
    void SetPole(quint32 maska, qint32 hodnota);

    // The callback of every value field: a changed value goes into its word at once.
    int OnZmenaPole(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // The payee: an organisation of the firm, or 0 for none; its two lines follow (name and
    // address; bank account and payment symbols).
    void SetPrijemce(qint32 organizace);

    quint8 m_ctvrtleti = 0;
    qint32 m_hodiny = 0;      // minutes
    qint32 m_normohodiny = 0; // minutes
    double m_mesicniSazba = 0.0;
    double m_sazbaJednotky = 0.0;
    double m_procenta = 0.0;
    double m_jednotky = 0.0;
    double m_smeny = 0.0;
    double m_mesicniSazbaLK = 0.0;
    qint32 m_pevnaCastkaLK = 0;
    qint32 m_cisloDokladu = 0;
    // Values of fields no control of the page shows.
    double m_hodnota100000 = 0.0;
    qint32 m_hodnota8000 = 0;
    qint32 m_hodnota80000000 = 0;

    qint32 m_slovoJednotky = 0; // default_pocjed
    qint32 m_slovoSazba = 0;    // default_sazba
    qint32 m_prijemce = 0;      // default_org
    QString m_prijemceText;
    QString m_bankaText;

private:
    // The payee's address and bank connection, from which its lines are made.
    CAoKSrazkaAData m_adresa;
    CBoKAdrBankSWiz m_adresaWiz;

    quint32 MaskaPole(const KontrolaPole& pole) const;
    quint8 Vypocet(quint16 kod) const;
};
