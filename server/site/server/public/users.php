<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Players - Morvanti Games</title></head>
<body>
<h1>Players</h1>
<p>The lobby shows the players of each table.</p>
<p><a href="/">Morvanti Games</a></p>
</body></html>
