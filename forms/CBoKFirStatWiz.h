#pragma once

#include "forms/CAoKontrolaData.h"

#include <QtGlobal>
#include <optional>

class CAoSlozPrepStat;
class CDaoProgress;

// What the four statistics setting pages share: a controller without fields whose actions
// write at once. An action either rebuilds the firm's user code lists in a survey's edition or
// sets one group word of every wage-component definition of the firm to the catalogue's
// built-in word for its code.
class CBoKFirStatWiz : public CAoKontrolaData
{
public:
    // The group word that an action sets.
    enum class Sloupec
    {
        InfStatist, // PAM-ID, ISP, ISPV and ISROPO share it
        InfStat104  // the report P 1-04
    };
    // The editions of the user code lists.
    enum class Edice
    {
        PamId,
        Ispv,
        Isropo
    };

    CBoKFirStatWiz(void*, qint32 id, const CAoParamDDX& param);

    int Validate(int) override { return 0; }
    int Save(int) override { return 0; }
    void SetDefaults() override {}
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int) override;

    // The firm's user code lists become item 0 of every kind and the edition's built-in items;
    // one transaction. The firm is the context's.
    static void NastavCiselniky(Edice edice, const CBoFormKontext& kontext);
    // What the edition would write, found without writing.
    struct RozdilCiselniku
    {
        int pridano = 0;
        int zmeneno = 0;
        int odstraneno = 0;
        qint32 odkazy = 0; // records referring to items whose meaning would change
    };
    static RozdilCiselniku PorovnatCiselniky(Edice edice, const CBoFormKontext& kontext);
    // Every definition of the firm, in code order, gets the source's word in the column; one
    // transaction, then the catalogue is reloaded. The number of definitions set; none when a
    // database error stopped the walk (nothing is kept and the catalogue stays as it was).
    static std::optional<int>
    NastavSkupiny(Sloupec sloupec, const CAoSlozPrepStat& zdroj, CDaoProgress& progress,
                  const CBoFormKontext& kontext);
};

// The school page: code lists and groups of PAM-ID, groups of P 1-04.
class CBoKFiripamWiz : public CBoKFirStatWiz
{
public:
    using CBoKFirStatWiz::CBoKFirStatWiz;
};

// The ISP page: groups of ISP.
class CBoKFirisopWiz : public CBoKFirStatWiz
{
public:
    using CBoKFirStatWiz::CBoKFirStatWiz;
};

// The ISPV page: code lists of ISPV, the groups shared with ISROPO.
class CBoKFirispvWiz : public CBoKFirStatWiz
{
public:
    using CBoKFirStatWiz::CBoKFirStatWiz;
};

// The ISROPO page: code lists of ISROPO, the groups shared with ISPV.
class CBoKFirisrpWiz : public CBoKFirStatWiz
{
public:
    using CBoKFirStatWiz::CBoKFirStatWiz;
};
