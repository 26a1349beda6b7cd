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

    void SetStroj(const CBoMzdyStroj* stroj) { m_stroj = stroj; }
    const CBoMzdyStroj* GetStroj() const { return m_stroj; }
    // The context of the bound engine, null while it has none; unbound, that of the engine of
    // this run.
    const CBoMesicKontext* FindKontext() const;

private:
    const CBoMzdyStroj* m_stroj = nullptr;
};
