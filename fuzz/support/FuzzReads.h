#pragma once

// What a caller does with the answers, texts and records that a module hands back, in a way that the compiler cannot
// leave out: a sanitizer then sees one that lies in freed or foreign memory, or a text that has no end.

#include <cstddef>
#include <cstdint>
#include <initializer_list>

void Use(intptr_t nValue);
/// The answers to several questions, asked in the order written.
void Use(std::initializer_list<intptr_t> values);
void ReadText(const char* pszText);
void ReadBytes(const void* pData, size_t nSize);

template <class TRecord>
void ReadRecord(const TRecord* pRecord)
{
    if (pRecord)
        ReadBytes(pRecord, sizeof(TRecord));
}
