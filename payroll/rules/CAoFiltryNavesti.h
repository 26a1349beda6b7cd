#pragma once

#include "common/CAoFiltrPolozka.h"
#include "common/CBoVector.h"
#include "db/CDaoFiltryNavestiCil.h"

#include <QtGlobal>
#include <map>
#include <memory>

// The filters of a user label as its evaluator holds them: the vectors by filter type and, per
// filter type, a nested set with the filters of the labels that filters of that type refer to.
// The set owns its nested sets; a copy is deep.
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

    // The label filter load fills the set through these.
    void AddPolozka(const CDaoFiltrNavestiPolozka& polozka) override;
    CAoFiltryNavesti& GetVnorene(quint8 typFiltru) override;

    const std::map<quint8, CBoVector<CAoFiltrPolozka>>& GetFiltry() const { return m_filtry; }
    std::map<quint8, CBoVector<CAoFiltrPolozka>>& GetFiltry() { return m_filtry; }
    // The nested set of the type, or null.
    const CAoFiltryNavesti* FindVnorene(quint8 typFiltru) const;

private:
    std::map<quint8, CBoVector<CAoFiltrPolozka>> m_filtry;
    std::map<quint8, std::unique_ptr<CAoFiltryNavesti>> m_vnorene;
};
