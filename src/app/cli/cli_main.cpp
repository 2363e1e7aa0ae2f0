// maquetra-cli: prints the usage itself and hands every subcommand to the commands library
// (lib/libmaquetra_cli.so beside this executable), which links the toolkit and the modules.
// So "--help" and a mistyped command start in a few milliseconds instead of loading some
// fifty libraries first.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/cli/cli_command_list.h"
#include "maquetra_version.h"

namespace {

struct CommandName {
  const char* name;
  const char* synopsis;
};

#define MAQUETRA_CLI_NAME(name, synopsis, run) {name, synopsis},
constexpr CommandName COMMANDS[] = {MAQUETRA_CLI_COMMANDS(MAQUETRA_CLI_NAME)};
#undef MAQUETRA_CLI_NAME

void print_usage(std::FILE* stream) {
  std::fputs("usage: maquetra-cli COMMAND [ARGUMENTS]\n\nCommands:\n", stream);
  for (const CommandName& command : COMMANDS) std::fprintf(stream, "  maquetra-cli %s\n", command.synopsis);
  std::fputs(
      "\n'maquetra-cli COMMAND --help' describes a command; 'maquetra-cli --version' shows the version.\n"
      "Exit status: 0 done, 1 an error in the input (reported on standard error) or any warning with --strict,\n"
      "2 a usage error or a result written with pictures that could not be used, 3 convert-pub with files that failed.\n",
      stream);
}

bool is_command(const char* name) {
  for (const CommandName& command : COMMANDS) {
    if (std::strcmp(command.name, name) == 0) return true;
  }
  return false;
}

// The commands library: lib/ in the folder of this executable, where the build and the
// installation both put it.
std::string commands_library() {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string folder = length > 0 ? std::string(self, static_cast<size_t>(length)) : std::string();
  const size_t slash = folder.rfind('/');
  folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
  return folder + "/lib/libmaquetra_cli.so";
}

int run_command(int argc, char** argv) {
  const std::string path = commands_library();
  // Functions bound when first called, as for a linked library: binding the toolkit's
  // thousands of symbols up front would cost more than the whole of a small command.
  void* library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
  using Entry = int (*)(int, char**);
  const auto entry = library != nullptr ? reinterpret_cast<Entry>(dlsym(library, MAQUETRA_CLI_ENTRY)) : nullptr;
  if (entry == nullptr) {
    const char* reason = dlerror();
    std::fprintf(stderr, "maquetra-cli: cannot load %s: %s\n", path.c_str(), reason ? reason : "no entry point");
    return 1;
  }
  return entry(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    print_usage(stderr);
    return 2;
  }
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 ||
      std::strcmp(argv[1], "help") == 0) {
    print_usage(stdout);
    return 0;
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    std::fputs("maquetra-cli (Maquetra) " MAQUETRA_VERSION "\n", stdout);
    return 0;
  }
  if (!is_command(argv[1])) {
    std::fprintf(stderr, "maquetra-cli: unknown command '%s'\n", argv[1]);
    print_usage(stderr);
    return 2;
  }
  return run_command(argc, argv);
}
