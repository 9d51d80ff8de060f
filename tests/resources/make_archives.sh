#!/bin/sh
# make_archives.sh FOLDER: makes the archives of zip_archive_test.cpp with the system's zip.
set -eu
export TZ=UTC
rm -rf "$1"
mkdir -p "$1/files/folder"
cd "$1/files"

seq 20000 >text.txt
printf 'stored as it is' >folder/stored.bin
: >empty.txt
chmod 444 folder/stored.bin
# An odd second, which a DOS time cannot hold.
touch -d '2020-02-03 04:05:07' text.txt

zip -q -n .bin ../plain.zip text.txt folder folder/stored.bin empty.txt
zip -q -k -X ../dos.zip text.txt folder
zip -q -n .bin -P sesame ../secret.zip text.txt folder/stored.bin
zip -q -j -n .bin ../secret.zip folder/stored.bin
