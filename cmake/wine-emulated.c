/* Preloaded into 32-bit Wine when it runs under QEMU, on a kernel that runs 64-bit code only.
   It declares what it uses, so that it builds without 32-bit headers. */

enum { ENOEXEC = 8 };
enum { SIGILL = 4, SIGTRAP = 5, SIGFPE = 8, SIGSEGV = 11, CONTEXT_TRAP_NUMBER = 17 };

typedef void (*Handler)(int signal, void* info, int* context);
struct Action {
    Handler handler;
    int rest[34];
};

extern char** environ;
int* __errno_location(void);
int __sigaction(int signal, const struct Action* action, struct Action* previous);
int execve(const char* path, char* const* arguments, char* const* environment);
int unsetenv(const char* name);

/* QEMU leaves out a fault's trap number, by which Wine tells one exception from another. */
static Handler handlers[SIGSEGV + 1];

static void AddTrapNumber(int signal, void* info, int* context)
{
    static const int TRAPS[] = {[SIGFPE] = 0, [SIGTRAP] = 3, [SIGILL] = 6, [SIGSEGV] = 14};
    if (context[CONTEXT_TRAP_NUMBER] == -1)
        context[CONTEXT_TRAP_NUMBER] = TRAPS[signal];
    handlers[signal](signal, info, context);
}

int sigaction(int signal, const struct Action* action, struct Action* previous)
{
    const int isFault = signal == SIGILL || signal == SIGTRAP || signal == SIGFPE || signal == SIGSEGV;
    if (!isFault || !action || (unsigned)action->handler <= 1) /* the default, or ignored */
        return __sigaction(signal, action, previous);
    struct Action wrapped = *action;
    handlers[signal] = action->handler;
    wrapped.handler = AddTrapNumber;
    return __sigaction(signal, &wrapped, previous);
}

/* The 32-bit processes that Wine starts need the emulator too. */
int execv(const char* path, char* const* arguments)
{
    execve(path, arguments, environ);
    if (*__errno_location() != ENOEXEC)
        return -1;

    int count = 0;
    while (arguments[count])
        ++count;
    char* emulated[count + 2];
    emulated[0] = EMULATOR;
    emulated[1] = (char*)path;
    for (int i = 1; i <= count; ++i)
        emulated[i + 1] = arguments[i];
    return execve(EMULATOR, emulated, environ);
}

/* 64-bit programs cannot load this library; QEMU_SET_ENV hands it to the emulated ones. */
__attribute__((constructor)) static void KeepFromChildren(void)
{
    unsetenv("LD_PRELOAD");
}
