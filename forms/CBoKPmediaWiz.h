#pragma once

#include "common/CAoPlatebniMedium.h"
#include "common/CAoVetnaPolozka.h"
#include "common/CBoVector.h"
#include "forms/CAoKontrolaData.h"

#include <QtGlobal>

class CAoKontrolaPrvek;

// The controller of the payment medium form: the medium record, its bank file's naming and
// numbering, the hand-over day and the three groups of its record layout. Every edit stays in
// the working copies until Save, which writes the medium and only the differences of each
// layout group against the group as loaded, in one transaction.
class CBoKPmediaWiz : public CAoKontrolaData
{
public:
    // Controls whose values the controller itself handles.
    static constexpr int kIdBanka = 5224;
    static constexpr int kIdTypMedia = 5198;
    static constexpr int kIdRezimPredani = 5214;
    static constexpr int kIdPolCis1 = 5205;
    static constexpr int kIdPolCis2 = 5206;
    static constexpr int kIdPolCis3 = 5207;
    static constexpr int kIdSoubCis1 = 5209;
    static constexpr int kIdSoubCis2 = 5211;
    static constexpr int kIdSoubCis3 = 5213;
    static constexpr int kIdOddelovac = 5219;

    // Hand-over modes: on the settlement day, working days before or after it, on the day the
    // file is made, on the day it is printed or exported.
    static constexpr quint16 kPredaniVDen = 1;
    static constexpr quint16 kPredaniPred = 2;
    static constexpr quint16 kPredaniPo = 3;
    static constexpr quint16 kPredaniVytvoreni = 4;
    static constexpr quint16 kPredaniTisk = 5;

    CBoKPmediaWiz(void*, qint32 id, const CAoParamDDX& param);

    void SetTypMedia(quint16 format) { m_typMedia = format; }
    // Whether the bank-file format is one of those offered (1 to 7); the information word keeps
    // it in four bits, so any other would spill into the separator's.
    static bool IsPlatnyFormat(quint16 format);
    // Whether the form offers the item separator's code (the information word keeps four bits
    // of it: another code would be stored as a different one).
    static bool IsPlatnyOddelovac(quint16 oddelovac);
    // "Není vybraný formát!": a format outside those offered.
    static constexpr int kChybaFormat = 15456;
    static constexpr int kChybaOddelovac = 43024;
    // Reads the medium and its layout; the working copies start as the loaded ones.
    void LoadMedium(qint32 pmediumId);
    // Puts the medium's id into every item of one layout group.
    void SetMediumId(CBoVector<CAoVetnaPolozka>& polozky) const;

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    int OnPolCis1Changed(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPolCis2Changed(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPolCis3Changed(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnSoubCis1Changed(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnSoubCis2Changed(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnSoubCis3Changed(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnRezimPredaniChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                              const KontrolaPole& pole);
    int OnSouborStartChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                             const KontrolaPole& pole);
    int OnUstavChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnBankaChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // The working copy of a layout group (1 header, 2 body, 3 trailer); the body for any other.
    CBoVector<CAoVetnaPolozka>& GetSkupina(quint8 skupina);
    // A new item into its group by its order; every item from its place on moves up by one.
    void PridatPolozku(const CAoVetnaPolozka& polozka);
    // The first item of the group with the order, or none.
    CAoVetnaPolozka* FindPolozka(quint8 skupina, quint8 poradi);
    // Moves an item whose order was edited from `puvodni` to its new order.
    void PresunoutPolozku(quint8 skupina, quint8 puvodni);
    // Removes the first item of the group with the order and closes the gap; false when none.
    bool ZrusitPolozku(quint8 skupina, quint8 poradi);

    // `datum_predani` of a hand-over mode and day count, and the way back.
    static qint16 KodujPredani(quint16 rezim, quint8 dny);
    static void DekodujPredani(qint16 datum, quint16& rezim, quint8& dny);

    CAoPlatebniMedium m_medium;
    CBoVector<CAoVetnaPolozka> m_detail;
    CBoVector<CAoVetnaPolozka> m_detailNactene;
    CBoVector<CAoVetnaPolozka> m_hlavicka;
    CBoVector<CAoVetnaPolozka> m_hlavickaNactene;
    CBoVector<CAoVetnaPolozka> m_pata;
    CBoVector<CAoVetnaPolozka> m_pataNactene;
    quint16 m_oddelovac = 1;
    quint16 m_typMedia = 0;
    quint8 m_pocetDnu = 0;
    // 16-bit: the combo that binds it carries 16-bit item data.
    quint16 m_rezimPredani = kPredaniVDen;

private:
    void NacistRozlozeni();
};
