#pragma once

#include "forms/CBoKSlozPopisZaklad.h"

#include <QtGlobal>
#include <array>

class CAoObdobi;

// The controller of a statistics page of the wage-component definition sheet: up to twelve
// indicators of one 32-bit indicator mask, one per combo box, each holding the indicator's
// single bit or 0 for "<Nezadáno>". The twin pages differ only in the mask they edit.
class CBoKSlozPopisStatistika : public CBoKSlozPopisZaklad
{
public:
    static constexpr int kIdPrvniVolba = 2376;
    static constexpr int kPocetVoleb = 12;
    static constexpr int kPocetUkazatelu = 32;

    CBoKSlozPopisStatistika(CAoSlozPopisData* data, qint32 id, const CAoParamDDX& param);

    void InitNew(const CAoObdobi& obdobi, quint8 trida, quint8 podskupina, bool skupinovyRezim);
    void InitFromPopis(const CAoObdobi& obdobi, quint16 kod, const CAoPopisSlozka& definice);

    void SetDefaults() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // The chosen indicators as one mask, with any stored bits that did not fit the twelve
    // choices kept as they were.
    quint32 GetMaska() const;

    std::array<qint32, kPocetVoleb> m_volby{};

protected:
    // The mask of the definition this page edits.
    virtual quint32 MaskaDefinice(const CAoPopisSlozka& definice) const = 0;

private:
    // Bits of a stored mask beyond the twelfth set bit: no choice can show them, and dropping
    // them would lose a classification nobody asked to remove.
    quint32 m_nezobrazene = 0;
};
