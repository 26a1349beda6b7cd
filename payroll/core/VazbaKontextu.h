#pragma once

class CBoMesicKontext;
class CBoMzdyStroj;

// The engine whose month an object belongs to, through which the object's computation is
// handed the context of the month it is computed in (the engine's, which a running job may
// have replaced by its own). It belongs to the object's place, not to its value: a copy
// starts unbound and an assignment keeps the target's engine, so that a month copied out of
// the engine never refers to it.
class VazbaKontextu
{
public:
    VazbaKontextu() = default;
    VazbaKontextu(const VazbaKontextu&) {}
    VazbaKontextu& operator=(const VazbaKontextu&) { return *this; }

    void SetStroj(CBoMzdyStroj* stroj) { m_stroj = stroj; }
    CBoMzdyStroj* GetStroj() const { return m_stroj; }
    // The bound engine; unbound, the engine of this run; null while there is none.
    CBoMzdyStroj* FindStroj() const;
    // The context of the bound engine, null while it has none; unbound, that of the engine of
    // this run.
    const CBoMesicKontext* FindKontext() const;

private:
    CBoMzdyStroj* m_stroj = nullptr;
};
