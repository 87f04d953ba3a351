// Puts a gzip copy (FILE.gz) and a brotli copy (FILE.br) beside each named file of the site, for
// servers that send precompressed files (docs/WEB.md). Node's zlib writes neither a name nor a
// time into them, so the same file always gives the same bytes.
// Usage: node compress.mjs FILE...
import fs from "node:fs";
import zlib from "node:zlib";

for (const file of process.argv.slice(2)) {
  const bytes = fs.readFileSync(file);
  fs.writeFileSync(`${file}.gz`, zlib.gzipSync(bytes, { level: 9 }));
  fs.writeFileSync(`${file}.br`, zlib.brotliCompressSync(bytes, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      [zlib.constants.BROTLI_PARAM_MODE]: /\.wasm$/.test(file) ? zlib.constants.BROTLI_MODE_GENERIC
                                                              : zlib.constants.BROTLI_MODE_TEXT,
    },
  }));
}
