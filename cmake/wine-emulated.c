/* Preloaded into Wine under QEMU 7, which takes MAP_FIXED_NOREPLACE for a hint and maps elsewhere when the range is
   taken. Wine would keep those mappings until no address is left. Declares what it calls, to need no 32-bit headers. */

enum { SYS_MMAP2 = 192, PAGE_SIZE = 4096, MAP_FIXED_NOREPLACE = 0x100000, EEXIST = 17 };

long syscall(long number, ...);
int munmap(void* address, unsigned size);
int unsetenv(const char* name);
int* __errno_location(void);

void* mmap64(void* address, unsigned size, int protection, int flags, int file, unsigned long long offset)
{
    void* const failed = (void*)-1;
    void* mapped = (void*)syscall(SYS_MMAP2, address, size, protection, flags, file, (unsigned)(offset / PAGE_SIZE));
    if (!(flags & MAP_FIXED_NOREPLACE) || mapped == address || mapped == failed)
        return mapped;
    munmap(mapped, size);
    *__errno_location() = EEXIST;
    return failed;
}

/* The programs that Wine starts begin as 64-bit shells, which cannot load this library. */
__attribute__((constructor)) static void KeepFromChildren(void)
{
    unsetenv("LD_PRELOAD");
}
