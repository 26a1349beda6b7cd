#pragma once

#include "forms/CAoKontrolaData.h"
#include "payroll/base/CAoPopisSlozka.h"

#include <QtGlobal>
#include <optional>

class CAoSlozPopisData;

// What every page controller of the wage-component definition sheet holds: the definition it
// was set up from (none for a new component and for group settings), the sheet's shared data,
// the code with its class and sub-group, and the group-settings check box with the mode that
// offers it. The pages write nothing: the sheet's caller reads the controllers after the
// sheet is confirmed.
class CBoKSlozPopisZaklad : public CAoKontrolaData
{
public:
    // "Nastavit v celé skupině", on every page that can be applied to a whole group.
    static constexpr int kIdCelaSkupina = 2292;

    CBoKSlozPopisZaklad(CAoSlozPopisData* data, qint32 id, const CAoParamDDX& param);

    int Validate(int) override { return 0; }
    int Save(int) override { return 0; }
    // The base's clearing, then the page's defaults (the page's Cancel).
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno*, int, int) override { return 0; }

    // The callback of the group check box: clearing it returns the page to its defaults and
    // keeps the group mode.
    int OnCelaSkupina(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // The bit of the method table's class mask that admits methods for a component of the
    // class and sub-group; 0 where no method may be chosen (class 2 sub-groups 3 to 5, 8, 9,
    // classes 3 and 6).
    static quint8 GetTridaVypoctu(quint8 trida, quint8 podskupina);

    const CAoPopisSlozka* GetDefinice() const { return m_definice ? &*m_definice : nullptr; }
    CAoSlozPopisData* GetSdilenaData() const { return m_pData; }
    bool IsSkupinovyRezim() const { return m_skupinovyRezim != 0; }
    bool IsCelaSkupina() const { return m_celaSkupina != 0; }

    quint16 m_kod = 0;
    quint8 m_trida = 0;
    quint8 m_podskupina = 0;
    qint32 m_celaSkupina = 0;
    qint32 m_skupinovyRezim = 0;

protected:
    // The defaults of the fields above; the pages add their own.
    void SetDefaultsZaklad();
    // Group-settings or new-component set-up: no definition, no code.
    void InitZaklad(quint8 trida, quint8 podskupina, bool skupinovyRezim);
    // The definition's set-up: the definition copied, class and sub-group from the code.
    void InitZaklad(quint16 kod, const CAoPopisSlozka& definice);

    std::optional<CAoPopisSlozka> m_definice;

private:
    CAoSlozPopisData* m_pData = nullptr;
};
