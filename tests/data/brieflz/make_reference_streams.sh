#!/usr/bin/env bash
# make_reference_streams.sh LIBRARY FILE...: writes FILE.l6.blz beside each FILE: the whole
# file packed as one block at level 6 by the reference BriefLZ packer, the static library
# LIBRARY (blz_pack_level, blz_workmem_size_level, blz_max_packed_size). The reference packer
# only measures our packer when the fixtures are made; nothing of it is built into the
# program or its tests.
set -euo pipefail
library=$(realpath "${1:?usage: make_reference_streams.sh LIBRARY FILE...}"); shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/pack.c" <<'SOURCE'
#include <stdio.h>
#include <stdlib.h>
unsigned long blz_max_packed_size(unsigned long size);
unsigned long blz_workmem_size_level(unsigned long size, int level);
unsigned long blz_pack_level(const void *in, void *out, unsigned long size, void *work, int level);
int main(int argc, char **argv) {
  FILE *in = fopen(argv[1], "rb");
  if (!in) return 1;
  fseek(in, 0, SEEK_END);
  const long size = ftell(in);
  rewind(in);
  unsigned char *data = malloc(size), *packed = malloc(blz_max_packed_size(size));
  void *work = malloc(blz_workmem_size_level(size, 6));
  if (fread(data, 1, size, in) != (size_t)size) return 1;
  const unsigned long length = blz_pack_level(data, packed, size, work, 6);
  FILE *out = fopen(argv[2], "wb");
  return !out || fwrite(packed, 1, length, out) != length || fclose(out) != 0;
}
SOURCE
cc -O2 "$work/pack.c" "$library" -o "$work/pack"
for file in "$@"; do
  "$work/pack" "$file" "$file.l6.blz"
  echo "$file.l6.blz: $(stat -c %s "$file.l6.blz") bytes"
done
