#pragma once

#include "common/CAoFiltrPolozka.h"
#include "common/CBoVector.h"
#include "db/CDaoFiltryNavestiCil.h"

#include <QtGlobal>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CBoMzdaS;
class CBoSlozkyStav;

// The filters of a user label as its evaluator holds them: the vectors by filter type and the
// nested sets, one per reference to another label (types 3 and 103), ordered by type, each with
// the filters of the label referred to. The set owns its nested sets; a copy is deep.
//
// A set accepts a component code when its own items do (every inclusion type present has a
// matching item, no exclusion item matches), one nested set of each run of type 3 accepts it
// (alternatives), and no nested set of the last run of an exclusion type accepts it.
class CAoFiltryNavesti : public CDaoFiltryNavestiCil
{
public:
    CAoFiltryNavesti() = default;
    CAoFiltryNavesti(const CAoFiltryNavesti& other) { Assign(other); }
    CAoFiltryNavesti& operator=(const CAoFiltryNavesti& other)
    {
        if (this != &other)
            Assign(other);
        return *this;
    }
    ~CAoFiltryNavesti() override { Clear(); }

    // Replaces the content with a deep copy of the other set.
    void Assign(const CAoFiltryNavesti& other);
    // Deletes every nested set and empties both maps.
    void Clear();

    // The label filter load fills the set through these; each reference gets a nested set of
    // its own, after those of the same type.
    void AddPolozka(const CDaoFiltrNavestiPolozka& polozka) override;
    CAoFiltryNavesti& GetVnorene(quint8 typFiltru) override;

    using Polozky = std::map<quint8, CBoVector<CAoFiltrPolozka>>;
    using Podskupiny = std::vector<std::pair<quint8, std::unique_ptr<CAoFiltryNavesti>>>;

    // Whether the set accepts the component code; the flags say whether the relation takes part
    // in social insurance, health insurance and tax (all set without a relation). The wage
    // item is not read: the code decides. An empty set accepts every code.
    // The catalogue is the firm's whose item is tested.
    bool Accepts(const CBoSlozkyStav& slozky, const CBoMzdaS* polozka, quint16 kod, bool soc,
                 bool zdr, bool dan) const;
    // 1 when the group (its own items and its nested sets) accepts the code, else 0.
    static int TestFiltrSkupina(const CAoFiltryNavesti& skupina, const CBoSlozkyStav& slozky,
                                const CBoMzdaS* polozka, quint16 kod, bool soc, bool zdr, bool dan);
    // 1 when the group's own items accept the code, else 0.
    static int TestFiltryPolozek(const Polozky& polozky, const CBoSlozkyStav& slozky,
                                 const CBoMzdaS* polozka, quint16 kod, bool soc, bool zdr,
                                 bool dan);

    const std::map<quint8, CBoVector<CAoFiltrPolozka>>& GetFiltry() const { return m_filtry; }
    std::map<quint8, CBoVector<CAoFiltrPolozka>>& GetFiltry() { return m_filtry; }
    // The first nested set of the type, or null.
    const CAoFiltryNavesti* FindVnorene(quint8 typFiltru) const;
    const Podskupiny& GetPodskupiny() const { return m_vnorene; }

private:
    Polozky m_filtry;
    Podskupiny m_vnorene;
};
