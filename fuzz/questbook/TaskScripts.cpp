/*
 * Turns fuzz input into the Lua source of a task's script. TaskScriptFrom either passes input text
 * straight through or writes handlers for some of the events, with loose code after them. Bodies
 * come from Block, which strings together lines from Statement, which in turn takes its arguments
 * from Literal. They draw from one CFuzzInput, so the order of the draws decides the script.
 */
#include "fuzz/questbook/TaskScripts.h"

#include "kernel/Text.h"

namespace {

constexpr const char* TASK_EVENTS[] = {"Task_OnAccepted", "Task_OnFinished", "Task_OnRemoved", "Task_OnProgress"};
constexpr int MOST_STATEMENTS = 6;
constexpr int MOST_ARGUMENTS = 4;

/// Every byte as a decimal escape, so that any text is one string literal.
std::string Quoted(std::string_view text)
{
    std::string strQuoted = "\"";
    // The cast keeps bytes from 0x80 up positive where char is signed: 0xD6 becomes \214, while a
    // minus sign would spoil the escape.
    for (const char c : text)
        strQuoted += Format("\\%03d", static_cast<uint8_t>(c));
    return strQuoted + "\"";
}

std::string Literal(CFuzzInput& input)
{
    switch (input.Byte() % 7) {
    case 0:
        return "nil";
    case 1:
        return input.Flag() ? "true" : "false";
    // This compiles because the handlers are declared with (...) and a Lua chunk takes varargs
    // itself.
    case 2:
        return "...";
    case 3:
        return Quoted(input.Text());
    case 4:
        return "{" + std::to_string(input.Int()) + ", " + Quoted(input.Text()) + "}";
    default:
        return std::to_string(input.Int());
    }
}

std::string Statement(CFuzzInput& input, const std::vector<std::string>& vecNames)
{
    switch (input.Byte() % 8) {
    case 0: // code as it comes, which may not even compile, without keeping the rest from running
        return "do local f = loadstring(" + Quoted(input.Text()) + ") if f then pcall(f, ...) end end\n";
    case 1:
        return "for i = 1, " + std::to_string(input.Byte() % 8) + " do pcall(" + input.OneOf(vecNames) +
               ", i, ...) end\n";
    default: {
        // The name stands unquoted and is looked up when the line runs. If it is nil or the call
        // raises an error, pcall returns false and the next statement still runs.
        std::string strCall = "pcall(" + input.OneOf(vecNames);
        for (int nArguments = input.Byte() % (MOST_ARGUMENTS + 1); nArguments > 0; --nArguments)
            strCall += ", " + Literal(input);
        return strCall + ")\n";
    }
    }
}

std::string Block(CFuzzInput& input, const std::vector<std::string>& vecNames)
{
    std::string strBlock;
    for (int nStatements = 1 + input.Byte() % MOST_STATEMENTS; nStatements > 0; --nStatements)
        strBlock += Statement(input, vecNames);
    return strBlock;
}

} // namespace

std::string TaskScriptFrom(CFuzzInput& input, const std::vector<std::string>& vecFunctionNames)
{
    // An empty list has to leave here, since OneOf takes a remainder by the list's size.
    if (vecFunctionNames.empty() || input.Byte() % 8 == 0)
        return input.Text();
    std::string strScript;
    for (const char* pszEvent : TASK_EVENTS) {
        if (input.Flag())
            strScript += std::string("function ") + pszEvent + "(...)\n" + Block(input, vecFunctionNames) + "end\n";
    }
    if (input.Flag())
        strScript += Block(input, vecFunctionNames);
    return strScript;
}
