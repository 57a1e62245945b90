#!/usr/bin/env bash
# The tests that talk to the game server, again on PostgreSQL: a database server of its own in a
# scratch folder (stopped and removed at the end), each test's server in a schema of its own and
# as two processes sharing one port, so the races run across processes.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR="${BUILD_DIR:-$PWD/build}"
source scripts/pg_scratch.sh

# The suites whose tests start the real server: a test that names TestServer or MitServer (the
# online devices' fixture), calls a function of its file that does, or runs in a fixture that
# holds one. The files' other suites (models, texts, pictures) run once, in the main stage.
server_suiten() {
  perl - "$@" <<'PERL'
use strict;
use warnings;
my $marke = qr/\b(?:TestServer|MitServer)\b/;
my %kein_helfer = map { $_ => 1 } qw(TEST TEST_F TEST_P for if while switch);
# The text from the brace at $auf to the one that closes it.
sub koerper {
  my ($text, $auf) = @_;
  my $tiefe = 0;
  for my $i ($auf .. length($text) - 1) {
    my $c = substr($text, $i, 1);
    if ($c eq '{') { $tiefe++ }
    elsif ($c eq '}') { return substr($text, $auf, $i - $auf + 1) if --$tiefe == 0 }
  }
  return substr($text, $auf);
}
my %suiten;
for my $pfad (@ARGV) {
  open(my $f, '<', $pfad) or die "$pfad: $!";
  my $text = do { local $/; <$f> };
  # Fixtures that hold a server, or derive from one that does.
  my @klassen;
  while ($text =~ /^(?:class|struct)\s+(\w+)([^;{]*)\{/mg) {
    push @klassen, [$1, $2, koerper($text, $+[0] - 1)];
  }
  my %mit_server;
  for (1 .. 3) {
    for my $k (@klassen) {
      my ($name, $kopf, $rumpf) = @$k;
      $mit_server{$name} = 1 if "$kopf$rumpf" =~ $marke || grep { $kopf =~ /\b\Q$_\E\b/ } keys %mit_server;
    }
  }
  # Functions of the file that start a server.
  my %helfer;
  while ($text =~ /^[\w:<>,\s&*]*?\b(\w+)\s*\([^;{)]*\)\s*(?:const\s*)?\{/mg) {
    my ($name, $ende) = ($1, $+[0]);
    $helfer{$name} = 1 if !$kein_helfer{$name} && koerper($text, $ende - 1) =~ $marke;
  }
  while ($text =~ /^TEST(?:_F|_P)?\((\w+)\s*,/mg) {
    my ($suite, $ende) = ($1, $+[0]);
    my $rumpf = koerper($text, index($text, '{', $ende));
    $suiten{$suite} = 1 if $rumpf =~ $marke || $mit_server{$suite} || grep { $rumpf =~ /\b\Q$_\E\s*\(/ } keys %helfer;
  }
}
print join("\n", sort keys %suiten), "\n";
PERL
}
suites=$(server_suiten $(grep -l 'support/test_server.h\|online_geraet.h' tests/*.cpp) | paste -sd '|')
[ -n "$suites" ] || { echo "postgres: FAIL no server tests found"; exit 1; }

PG_SCRATCH_VERBINDUNGEN=400 pg_scratch_start
export SULVAN_TEST_POSTGRES="$PG_URL"
(cd "$BUILD_DIR" && ctest --output-on-failure -j "$(nproc)" --timeout 300 -R "^($suites)\\.")
# The races once more at the strictest isolation, where the database refuses colliding
# transactions (as a distributed store does) and the server must run them again.
echo "-- the races at serializable isolation"
SULVAN_TEST_POSTGRES_OPTIONEN="-c default_transaction_isolation=serializable" \
  "$BUILD_DIR/sulvan_tests" --gtest_brief=1 --gtest_filter='ServerWettlauf.*:ServerStand.Parallel*:ServerMarkt.Parallel*:ServerMarkt.Proceeds*'
pg_scratch_stop
echo "postgres: ok"
