#pragma once

#include "forms/CBoKSlozPopisZaklad.h"

#include <QtGlobal>

class CAoObdobi;
class CAoUcet;

// The controller of the page "Účetnictví": the debit and credit accounts a component is posted
// to, cost distribution and reversed posting, and the order in which the accounts are shown.
class CBoKSlozPopis2Wiz : public CBoKSlozPopisZaklad
{
public:
    static constexpr int kIdNazevPrvni = 2303;
    static constexpr int kIdCisloPrvni = 2304;
    static constexpr int kIdUcetDal = 2309;
    static constexpr int kIdUcetMd = 2310;
    static constexpr int kIdDistribuce = 2327;
    static constexpr int kIdObracene = 2328;

    CBoKSlozPopis2Wiz(CAoSlozPopisData* data, qint32 id, const CAoParamDDX& param);

    void InitNew(const CAoObdobi& obdobi, quint8 trida, quint8 podskupina, bool skupinovyRezim);
    void InitFromPopis(const CAoObdobi& obdobi, quint16 kod, const CAoPopisSlozka& definice);

    void SetDefaults() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // The callback of the two display-order buttons: a changed order refills both combos.
    int OnZobrazeniUctu(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // The information word with cost distribution (0x10) and reversed posting (0x20) from the
    // page; the other bits unchanged.
    quint16 ApplyInformace(quint16 informace) const;
    // The text of an account in the display order: 0 number first, 1 name first.
    static QString FormatUcet(const CAoUcet& ucet, qint32 poradi);

    qint32 m_ucetMd = 0;
    qint32 m_ucetDal = 0;
    qint32 m_distribuce = 0;
    qint32 m_obraceneZnamenko = 0;
    qint32 m_poradi = 0;
    qint32 m_obnovitMd = 0;
    qint32 m_obnovitDal = 0;
};
